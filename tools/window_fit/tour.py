"""Plays the options of a running game on an X display by its keys, as a player would, and at each step writes a
picture of the whole screen and one line: the step, the window's frame as the desktop placed it, and whether the frame
lies wholly on the screen. Used by window_fit.sh."""

import ctypes
import struct
import subprocess
import sys
import time
import zlib

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class Screen:
    def __init__(self, name):
        self.name = name
        self.display = x11.XOpenDisplay(name.encode())
        if not self.display:
            sys.exit(f"tour: cannot open display {name}")
        self.root = x11.XDefaultRootWindow(self.display)
        self.width, self.height = self.geometry(self.root)[2:]

    def press(self, key):
        code = x11.XKeysymToKeycode(self.display, x11.XStringToKeysym(key.encode()))
        for down in (1, 0):  # held for some frames, so that the game's step sees it
            xtest.XTestFakeKeyEvent(self.display, code, down, 0)
            x11.XFlush(self.display)
            time.sleep(0.1)

    def geometry(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        x11.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                         ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
        return x.value, y.value, width.value, height.value

    def parent(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        x11.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                       ctypes.byref(count))
        if children:
            x11.XFree(children)
        return parent.value

    def frame(self, title):
        """The game's window with the desktop's frame round it: the child of the root that holds it."""
        found = subprocess.run(["xwininfo", "-display", self.name, "-name", title], capture_output=True, text=True)
        window = int(next(line.split()[3] for line in found.stdout.splitlines() if "Window id:" in line), 16)
        while self.parent(window) != self.root:
            window = self.parent(window)
        return self.geometry(window)

    def save_picture(self, path):
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.name], capture_output=True,
                              check=True).stdout
        header = struct.unpack(">25I", dump[:100])
        size, width, height, bits, line_bytes, colours = (header[i] for i in (0, 4, 5, 11, 12, 19))
        pixels, step, rows = dump[size + colours * 12:], bits // 8, []
        for y in range(height):
            line = pixels[y * line_bytes:y * line_bytes + width * step]
            rgb = bytearray(width * 3)  # from blue, green, red
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::step], line[1::step], line[0::step]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                       chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def main():
    name, prefix = sys.argv[1], sys.argv[2]
    screen = Screen(name)
    all_on_screen = True

    def look(step):
        nonlocal all_on_screen
        time.sleep(1.5)  # for the desktop to place the window and the game to draw it
        screen.save_picture(f"{prefix}-{step}.png")
        x, y, width, height = screen.frame("Catchfire")
        on_screen = x >= 0 and y >= 0 and x + width <= screen.width and y + height <= screen.height
        all_on_screen &= on_screen
        print(f"{step:16} frame {width}x{height} at ({x}, {y}) {'on the screen' if on_screen else 'OFF THE SCREEN'}")

    look("start")
    for key in ("Down", "Down", "z"):  # the title's "option"
        screen.press(key)
    for _ in range(5):  # to "window shape"
        screen.press("Down")
    screen.press("z")
    look("vertical")
    # The way back from full screen, to the tallest window.
    screen.press("Up")
    screen.press("z")
    look("fullscreen")
    screen.press("z")
    look("vertical-again")
    screen.press("Down")
    for shape in ("square", "horizontal"):
        screen.press("z")
        look(shape)
    for _ in range(5):  # "return", which saves
        screen.press("Up")
    screen.press("z")
    time.sleep(1)
    sys.exit(0 if all_on_screen else 1)


main()

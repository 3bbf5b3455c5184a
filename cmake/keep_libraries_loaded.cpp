// Linked into sanitized builds only. The GL driver keeps a few blocks in its globals for good; were it unloaded, the
// leak check would report them, and from a nameless module that no suppression can match.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

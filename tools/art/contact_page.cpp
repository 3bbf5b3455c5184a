/*
 * Lays sprites out in rows, under a heading for each sheet and palette, and writes the page as a
 * PNG. write_contact_page runs the same layout twice, first to learn the height and then to draw
 * for good, so the layout must not depend on the canvas's height. In a Page, cursor_ is the top
 * left corner of the next item and bottom_ the lowest edge used so far; start_row sets the one
 * from the other.
 */
#include "tools/art/contact_page.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "tools/art/cairo_canvas.h"

namespace art {
namespace {

constexpr int sprite_gap = 12;
constexpr int frame_gap = 3;
constexpr int label_height = 16;
constexpr int font_size = 12;
constexpr int tile_repeats = 3;
constexpr Color page_color = rgb(0x26262C);

// With three copies each way, the middle one meets a neighbour on all its sides, which shows the
// seams.
Picture tiled(const Picture& tile) {
    Picture field(tile.width() * tile_repeats, tile.height() * tile_repeats);
    for (int y = 0; y < field.height(); y += tile.height()) {
        for (int x = 0; x < field.width(); x += tile.width()) field.paste(tile, {x, y});
    }
    return field;
}

SheetSprite with_bullet_outline(SheetSprite sprite) {
    for (Picture& frame : sprite.frames)
        frame = outlined(frame, sprite.name.ends_with("_friend") ? Ink::prim : Ink::dark);
    // The outlined frame is one pixel larger on every side, so the origin moves by one to stay on
    // the same spot of the drawing. The mask is relative to the origin and needs no change, and
    // the size in the label stays that of the sprite without its outline.
    sprite.origin = {sprite.origin.x + 1, sprite.origin.y + 1};
    return sprite;
}

// The sprite needs at least one frame, since add_sprite measures every cell by the first view.
std::vector<Picture> views_of(const SheetSprite& sprite) {
    std::vector<Picture> views = sprite.frames;
    if (sprite.name.ends_with("_pattern") || sprite.name.ends_with("_tile"))
        std::ranges::transform(views, views.begin(), tiled);
    if (sprite.name.ends_with("_portrait")) views.push_back(silhouette(views.front(), Ink::dark));
    return views;
}

// Sets sprites from left to right, like words.
class Page {
public:
    Page(const ContactOptions& options, int height) : options_(options), canvas_(options.page_width, height) {
        use(page_color);
        cairo_paint(pen_);
        cairo_set_font_size(pen_, font_size);
    }

    void add_sheets(const std::vector<Sheet>& sheets) {
        for (const Sheet& sheet : sheets) {
            // Without chosen palettes a sheet appears once, in its own; otherwise once for each
            // palette, one below the other.
            if (options_.palettes.empty()) add_sheet(sheet, *sheet.palette);
            for (const std::string& name : options_.palettes) {
                const Palette* palette = find_palette(name);
                // The rehearsal meets an unknown name first, so no file has been written by then.
                if (!palette) throw std::runtime_error("unknown palette '" + name + "'");
                add_sheet(sheet, *palette);
            }
        }
    }

    int used_height() const { return bottom_ + sprite_gap; }

    void save(const std::filesystem::path& file) const {
        const cairo_status_t status = cairo_surface_write_to_png(canvas_.surface, file.c_str());
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
    }

private:
    bool is_wanted(const SheetSprite& sprite) const {
        const auto matches = [&](const std::string& prefix) { return sprite.name.starts_with(prefix); };
        return options_.prefixes.empty() || std::ranges::any_of(options_.prefixes, matches);
    }

    void add_sheet(const Sheet& sheet, const Palette& palette) {
        // Without this check a sheet with no wanted sprite would still get its heading.
        if (std::ranges::none_of(sheet.sprites, [&](const auto& sprite) { return is_wanted(sprite); })) return;
        start_row(sprite_gap);
        write(sheet.file.filename().string() + " in " + std::string(palette.name), rgb(0xFFE38C));
        // write has already lowered bottom_ past the heading, so no gap is needed: on a new page
        // the heading is at y 12, bottom_ becomes 28 and the sprites start there.
        start_row(0);
        for (const SheetSprite& sprite : sheet.sprites) {
            if (is_wanted(sprite)) add_sprite(options_.outline ? with_bullet_outline(sprite) : sprite, palette);
        }
    }

    void add_sprite(const SheetSprite& sprite, const Palette& palette) {
        const std::vector<Picture> views = views_of(sprite);
        const Point cell{views.front().width() * options_.scale, views.front().height() * options_.scale};
        const std::string label =
            sprite.name + " " + std::to_string(sprite.size.x) + "x" + std::to_string(sprite.size.y);
        cairo_text_extents_t extents;
        cairo_text_extents(pen_, label.c_str(), &extents);
        // The wider of label and row of views: two frames of 16 pixels at scale 4 take 2 * (64 +
        // 3) = 134.
        const int width = std::max<int>(extents.x_advance, views.size() * (cell.x + frame_gap));
        // The first sprite of a row stays even if it is too wide, as a new row would give it no
        // more room.
        if (cursor_.x > sprite_gap && cursor_.x + width > options_.page_width) start_row(frame_gap);

        write(label, color_white);
        Point corner{cursor_.x, cursor_.y + label_height};
        for (const Picture& view : views) {
            // Such a wide sprite wraps its own views. With cells of 640 on a page of 1600 the
            // corners are at x 12 and 655; the third, at 1298, would end at 1938 and goes below
            // the first.
            if (corner.x > cursor_.x && corner.x + cell.x > options_.page_width)
                corner = {cursor_.x, corner.y + cell.y + frame_gap};
            draw_picture(view, corner, palette);
            if (options_.masks) draw_marks(sprite, corner);
            corner.x += cell.x + frame_gap;
        }
        bottom_ = std::max(bottom_, corner.y + cell.y);
        cursor_.x += width + sprite_gap;
    }

    void start_row(int gap) { cursor_ = {sprite_gap, bottom_ + gap}; }

    void use(Color color) { cairo_set_source_rgb(pen_, color.r / 255.0, color.g / 255.0, color.b / 255.0); }

    void write(const std::string& text, Color color) {
        use(color);
        // Cairo places text by its baseline, so the pen goes down by the font size to keep the
        // letters below the cursor.
        cairo_move_to(pen_, cursor_.x, cursor_.y + font_size);
        cairo_show_text(pen_, text.c_str());
        // Showing text leaves a current point behind it, which must not leak into the next path.
        cairo_new_path(pen_);
        bottom_ = std::max(bottom_, cursor_.y + label_height);
    }

    void draw_picture(const Picture& picture, Point corner, const Palette& palette) {
        const int scale = options_.scale;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                use(color_of(picture.at(x, y), palette));
                // Whole coordinates keep the squares' edges on pixel boundaries, so no antialiased
                // seams show between them.
                cairo_rectangle(pen_, corner.x + x * scale, corner.y + y * scale, scale, scale);
                cairo_fill(pen_);
            }
        }
    }

    // The origin as a cross and the mask as a line, black on white so that they show in any palette.
    void draw_marks(const SheetSprite& sprite, Point corner) {
        cairo_save(pen_);
        // Half a pixel centres the lines of width 1 and 3 on whole pixels, which keeps upright and
        // level ones sharp.
        cairo_translate(pen_, corner.x + 0.5, corner.y + 0.5);
        cairo_scale(pen_, options_.scale, options_.scale);
        cairo_translate(pen_, sprite.origin.x, sprite.origin.y);
        cairo_move_to(pen_, -1, 0);
        cairo_line_to(pen_, 1, 0);
        cairo_move_to(pen_, 0, -1);
        cairo_line_to(pen_, 0, 1);
        trace(sprite.mask);
        // The path is not part of the saved state and keeps its place on the page. Restoring
        // before the stroke gives line widths in page pixels, whatever the scale or the mask's
        // proportions.
        cairo_restore(pen_);
        // White goes first and wide, then black on top of it, which leaves a white rim; the path
        // has to survive both strokes.
        for (const auto& [color, width] : {std::pair(color_white, 3), std::pair(color_black, 1)}) {
            use(color);
            cairo_set_line_width(pen_, width);
            cairo_stroke_preserve(pen_);
        }
        cairo_new_path(pen_);
    }

    void trace(const Mask& mask) {
        if (mask.shape == MaskShape::none) return;
        // Maps the unit square onto the mask's box, so that a circle of diameter 1 becomes the
        // ellipse. The caller's restore undoes it.
        cairo_translate(pen_, mask.left, mask.top);
        cairo_scale(pen_, mask.right - mask.left, mask.bottom - mask.top);
        // Otherwise the arc would be joined by a line to the end of the cross.
        cairo_new_sub_path(pen_);
        if (mask.shape == MaskShape::box) cairo_rectangle(pen_, 0, 0, 1, 1);
        if (mask.shape == MaskShape::ellipse) cairo_arc(pen_, 0.5, 0.5, 0.5, 0, 2 * std::numbers::pi);
    }

    // Held by reference: the options must outlive the page.
    const ContactOptions& options_;
    CairoCanvas canvas_;
    // Must be declared after canvas_, as members are initialised in that order.
    cairo_t* pen_ = canvas_.context;
    Point cursor_;
    int bottom_ = 0;
};

}  // namespace

void write_contact_page(const std::vector<Sheet>& sheets, const ContactOptions& options,
                        const std::filesystem::path& png_file) {
    // Cairo clips what falls outside the image, so one row of pixels is enough for measuring,
    // while the text extents are the same as on the full page.
    Page rehearsal(options, 1);
    rehearsal.add_sheets(sheets);
    Page page(options, rehearsal.used_height());
    page.add_sheets(sheets);
    page.save(png_file);
}

}  // namespace art

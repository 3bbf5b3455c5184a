#include "tools/art/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

#include "tools/art/cairo_canvas.h"
#include "tools/art/files.h"

namespace art {
namespace {

constexpr double page_size = 4096;

// Calls `visit(name, line)` for every match of `pattern`, whose first group is the name.
void for_each_name(const std::string& text, const std::regex& pattern, auto visit) {
    int line = 1;
    auto counted = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        line += static_cast<int>(std::count(counted, (*match)[1].first, '\n'));
        counted = (*match)[1].first;
        visit(match->str(1), line);
    }
}

// Keeps the line breaks, so that line numbers stay true.
std::string without_comments(std::string text) {
    for (auto start = text.find("<!--"); start != text.npos; start = text.find("<!--", start)) {
        const auto end = text.find("-->", start);
        if (end == text.npos) break;
        std::replace_if(
            &text[start], &text[end + 3], [](char c) { return c != '\n'; }, ' ');
    }
    return text;
}

using IdLines = std::map<std::string, int>;

// The renderer passes over a repeated id or a dangling reference in silence, and a figure would just lack a part.
IdLines checked_ids(const std::filesystem::path& file, const std::string& text) {
    static const std::regex definition(R"(\sid=["']([^"']+))");
    static const std::regex reference(R"((?:href=["']|url\()#([^"')]+))");
    IdLines ids;
    for_each_name(text, definition, [&](const std::string& id, int line) {
        if (!ids.emplace(id, line).second) throw SourceError(file, line, fmt::format("duplicate id '{}'", id));
    });
    for_each_name(text, reference, [&](const std::string& id, int line) {
        if (!ids.contains(id)) throw SourceError(file, line, fmt::format("unknown id '{}'", id));
    });
    return ids;
}

// Elements in <defs> cannot be drawn on their own, so each gets a <use>. One unit of the new page is one pixel.
std::string with_frames(const std::filesystem::path& file, const std::string& text, const IdLines& ids) {
    static const std::regex page_attribute(R"((\s)(?:width|height|viewBox)=["'][^"']*["'])");
    const auto root_end = text.find('>', text.find("<svg"));
    const auto closing = text.rfind("</svg>");
    if (root_end == text.npos || closing == text.npos) throw SourceError(file, 1, "no <svg> element");

    std::string page = std::regex_replace(text.substr(0, root_end), page_attribute, "$1");
    page += fmt::format(R"( width="{0}" height="{0}" overflow="visible")", page_size);
    page += text.substr(root_end, closing - root_end);
    for (const auto& [id, line] : ids) page += fmt::format(R"(<use id="frame.{0}" href="#{0}"/>)", id);
    return page + "</svg>";
}

std::string take_message(GError* error) {
    std::string message = error->message;
    g_error_free(error);
    return message;
}

// The fault of a pixel that is neither clear nor an opaque ink.
std::optional<std::string> fault_of(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0 || (alpha == 0xFF && ink_of(rgb(argb)))) return std::nullopt;
    return alpha == 0xFF ? fmt::format("colour #{:06x} is not allowed", argb & 0xFFFFFF) : "partial alpha";
}

Ink ink_at(std::uint32_t argb) {
    return argb >> 24 == 0 ? Ink::clear : *ink_of(rgb(argb));
}

}  // namespace

struct Svg::Document {
    std::filesystem::path file;
    IdLines ids;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

Svg::Svg(const std::filesystem::path& file) : document_(std::make_unique<Document>()) {
    document_->file = file;
    const std::string text = without_comments(read_file(file));
    document_->ids = checked_ids(file, text);
    const std::string page = with_frames(file, text, document_->ids);
    GError* error = nullptr;
    document_->handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(page.data()), page.size(), &error));
    if (error) throw std::runtime_error(fmt::format("{}: {}", file.string(), take_message(error)));
}

Svg::~Svg() = default;

Picture Svg::render(const std::string& id, Point size, Point origin) const {
    if (!document_->ids.contains(id)) throw std::runtime_error(fmt::format("unknown id '{}'", id));

    const CairoCanvas canvas(size.x, size.y);
    const RsvgRectangle viewport{static_cast<double>(origin.x), static_cast<double>(origin.y), page_size, page_size};
    GError* error = nullptr;
    rsvg_handle_render_layer(document_->handle.get(), canvas.context, ("#frame." + id).c_str(), &viewport, &error);
    if (error) throw std::runtime_error(take_message(error));
    cairo_surface_flush(canvas.surface);

    Picture picture(size.x, size.y);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    for (int y = 0; y < size.y; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(canvas.surface));
        for (int x = 0; x < size.x; ++x) {
            // The pixel may come from any part of the element, whose own line is the one to name.
            if (const auto fault = fault_of(row[x])) {
                const std::string message =
                    fmt::format("{} at ({}, {}) of '{}'", *fault, x - origin.x, y - origin.y, id);
                throw SourceError(document_->file, document_->ids.at(id), message);
            }
            picture.set(x, y, ink_at(row[x]));
        }
    }
    return picture;
}

}  // namespace art

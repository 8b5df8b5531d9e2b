#include "context/PrintableText.h"

namespace kv {

namespace {

// The length of the UTF-8 sequence at `at` and its code point, or 0 when the
// bytes there are not one (a stray continuation byte, a cut or overlong form).
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool dropped(char32_t point) {
    if (point == '\t' || point == '\n') {
        return false;
    }
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

// A byte that is a printable character on its own (ASCII but the controls):
// nearly every byte the game reads, kept as it is.
bool plainByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n';
}

// The length of the run of plain bytes from `at`.
std::size_t plainRun(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && plainByte(text[end])) {
        ++end;
    }
    return end - at;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::size_t at = plainRun(text, 0);
    std::string clean(text.substr(0, at));
    if (at == text.size()) {
        return clean;
    }
    clean.reserve(text.size());
    while (at < text.size()) {
        if (const std::size_t run = plainRun(text, at); run > 0) {
            clean.append(text.substr(at, run));
            at += run;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = sequenceAt(text, at, point);
        if (length == 0) {
            ++at;  // not UTF-8: a terminal could read it as a control
            continue;
        }
        if (!dropped(point)) {
            clean.append(text.substr(at, length));
        }
        at += length;
    }
    return clean;
}

bool isPrintableText(std::string_view text) {
    for (std::size_t at = plainRun(text, 0); at < text.size();) {
        char32_t point = 0;
        const std::size_t length = sequenceAt(text, at, point);
        if (length == 0 || dropped(point)) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace kv

/*
 * Captures a screen area once, in the constructor, and then answers from that copy. At turns
 * screen coordinates into an index into pixels_, and WritePng goes through At for its rows, so
 * both share one layout: rows from the top, red in the low byte. The PNG is put together in
 * strings, with StoredZlib wrapping the rows and PutChunk adding length, type and checksum around
 * each part.
 */
#include "tests/cross/screenshot.h"

#include <array>
#include <fstream>

#include "win32/edge.h"

namespace velkor::test {
namespace {

std::uint32_t Crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data together but not the length in front.
    const std::string typed = type + data;
    out += typed;
    PutBigEndian(out, Crc32(typed));
}

// The zlib stream of the bytes in stored (uncompressed) blocks: a screenshot is small.
std::string StoredZlib(const std::string& bytes)
{
    constexpr size_t kBlock = 65535;
    std::string out = "\x78\x01";
    for (size_t at = 0; at == 0 || at < bytes.size(); at += kBlock) {
        const size_t length = std::min(kBlock, bytes.size() - at);
        // Exactly 65535 bytes give one block marked last; 65536 give a full block and then a last
        // one of 1 byte.
        const bool last = at + length >= bytes.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        // The complement of the length follows it as a check, low byte first: a last block of 3
        // bytes starts 01 03 00 FC FF.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(bytes, at, length);
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

Screenshot::Screenshot(ScreenArea area) : area_(area)
{
    pixels_.resize(static_cast<size_t>(area.width) * static_cast<size_t>(area.height));
    const ::HDC screen = ::GetDC(nullptr);
    const ::HDC memory = ::CreateCompatibleDC(screen);
    ::BITMAPINFO info{};
    // The negative height makes the rows run from the top, which the index in At relies on.
    info.bmiHeader = {
        sizeof(::BITMAPINFOHEADER), area.width, -area.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const ::HBITMAP picture = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const ::HGDIOBJ old = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, area.width, area.height, screen, area.left, area.top, SRCCOPY);
    ::GdiFlush();
    // GDI may batch drawing calls, so the flush has to come before the bitmap's memory is read
    // directly.
    const auto* bgrx = static_cast<const std::uint32_t*>(bits);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t p = bgrx[i];  // 0x00RRGGBB
        pixels_[i] =
            static_cast<ColorValue>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
    }
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
}

ColorValue Screenshot::At(int screenX, int screenY) const
{
    const int x = screenX - area_.left;
    const int y = screenY - area_.top;
    // Points outside the area give -1, which no captured pixel equals, as those use the low 24
    // bits alone. With left at 100 and a width of 10, 109 is the last column inside.
    if (x < 0 || y < 0 || x >= area_.width || y >= area_.height)
        return -1;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(area_.width) +
                   static_cast<size_t>(x)];
}

bool Screenshot::WritePng(const std::string& path) const
{
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(area_.width));
    PutBigEndian(header, static_cast<std::uint32_t>(area_.height));
    // The count of 5 is needed because the literal holds zero bytes, at which a string made from
    // the pointer alone would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    std::string rows;
    for (int y = 0; y < area_.height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < area_.width; ++x) {
            const ColorValue c = At(area_.left + x, area_.top + y);
            rows += static_cast<char>(c & 0xFF);
            rows += static_cast<char>((c >> 8) & 0xFF);
            rows += static_cast<char>((c >> 16) & 0xFF);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(rows));
    PutChunk(png, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    return file.good();
}

}  // namespace velkor::test

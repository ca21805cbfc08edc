/*
 * Packs message bodies into scrambled frames and cuts them out of a stream again. appendFrame()
 * scrambles a finished frame at the end of the stream, and cutFrame() reverses that in the buffer
 * it is given. FrameReader collects bytes with feed() and hands out bodies with next(), which
 * moves m_position past each frame; feed() erases what lies before it. Once m_broken is set, both
 * do nothing more.
 */
#include "protocol/Frame.h"

#include <algorithm>

namespace protocol {
namespace {

constexpr size_t kWordSize = 2;
constexpr size_t kPackOffset = 4;
constexpr std::string_view kOpeningTextEnd = "\r\n\r\n";
constexpr size_t kMaxOpeningTextSize = 1024;

size_t wordAt(std::span<const uint8_t> bytes, size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8;
}

// Each byte after the length becomes 255 - (byte + key), so scrambling twice gives the plain frame back.
void scramble(std::span<uint8_t> frame) {
    // The length word stays plain because the key comes from it. A frame of 514 bytes has key 4: a
    // byte of 10 becomes 241, and 241 becomes 10 again.
    const auto key = static_cast<uint8_t>(frame.size() % 255);
    for (uint8_t& byte : frame.subspan(kWordSize))
        byte = static_cast<uint8_t>(~(byte + key));
}

} // namespace

std::string openingText(std::string_view host) {
    return std::string("GET / HTTP/1.1\r\nHost:").append(host).append(":8005").append(kOpeningTextEnd);
}

bool appendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body) {
    if (body.size() > kMaxFramedBodySize)
        return false;
    const size_t frameSize = kFrameHeaderSize + body.size(), packSize = frameSize - kPackOffset;
    // A body of 4 bytes gives the words 12, 8, 8 and 0, each with its low byte first.
    for (size_t word : {frameSize, packSize, packSize, size_t{0}}) {
        stream.push_back(static_cast<uint8_t>(word));
        stream.push_back(static_cast<uint8_t>(word >> 8));
    }
    stream.insert(stream.end(), body.begin(), body.end());
    scramble(std::span(stream).last(frameSize));
    return true;
}

void FrameReader::feed(std::span<const uint8_t> bytes) {
    if (m_broken)
        return;
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + m_position);
    m_position = 0;
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

FrameCut cutFrame(std::span<uint8_t> held) {
    if (held.size() < kWordSize)
        return {};
    const size_t frameSize = wordAt(held, 0);
    if (frameSize < kFrameHeaderSize || frameSize > kMaxFrameSize)
        return {.bad = true};
    // This has to come before scramble(): a partial frame changed now would be changed back when
    // the rest arrives.
    if (held.size() < frameSize)
        return {};

    const auto frame = held.first(frameSize);
    scramble(frame);
    const size_t packSize = frameSize - kPackOffset;
    if (wordAt(frame, kWordSize) != packSize || wordAt(frame, kPackOffset) != packSize)
        return {.bad = true};
    return {.size = frameSize, .body = frame.subspan(kFrameHeaderSize)};
}

std::optional<std::span<const uint8_t>> FrameReader::next() {
    if (m_broken || (m_inOpeningText && !skipOpeningText()))
        return std::nullopt;
    const FrameCut cut = cutFrame(std::span(m_bytes).subspan(m_position));
    m_broken = cut.bad;
    if (cut.size == 0)
        return std::nullopt;
    m_position += cut.size;
    return cut.body;
}

bool FrameReader::skipOpeningText() {
    const auto limit = m_bytes.begin() + std::min(m_bytes.size(), kMaxOpeningTextSize);
    const auto end = std::search(m_bytes.begin(), limit, kOpeningTextEnd.begin(), kOpeningTextEnd.end());
    if (end == limit) {
        // Up to 1024 bytes the end of the text may still be on its way, so the reader just waits
        // for more.
        m_broken = m_bytes.size() > kMaxOpeningTextSize;
        return false;
    }
    m_position = end - m_bytes.begin() + kOpeningTextEnd.size();
    m_inOpeningText = false;
    return true;
}

} // namespace protocol

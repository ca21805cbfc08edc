// How message bodies travel on a TCP stream: one scrambled frame each, after the client's opening text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

/// Four 16-bit words: the frame's length, the pack's length twice, and a reserved zero.
inline constexpr size_t kFrameHeaderSize = 8;
inline constexpr size_t kMaxFramedBodySize = 506;
inline constexpr size_t kMaxFrameSize = kFrameHeaderSize + kMaxFramedBodySize;

/// What a client writes before its first frame. Servers send nothing back for it.
std::string openingText(std::string_view host);

/// False, with nothing appended, for a body too long for a frame.
[[nodiscard]] bool appendFrame(std::vector<uint8_t>& stream, std::span<const uint8_t> body);

/// What cutFrame() found at the start of the unread bytes.
struct FrameCut {
    /// How many bytes the frame took; 0 while only part of it has come, or when it is bad.
    size_t size = 0;
    std::span<const uint8_t> body;
    /// Nothing after a bad frame can be trusted, so the stream should be given up.
    bool bad = false;
};

/// Unscrambles the frame that `held` starts with where it lies and checks its length words. The bytes after it are
/// left as they are, so a reader can cut the next frame from the same buffer.
FrameCut cutFrame(std::span<uint8_t> held);

/// Cuts a stream into bodies, however it was split on the way.
class FrameReader {
public:
    /// A client's stream starts with the opening text, a server's with a frame.
    enum class Start { Frame, OpeningText };

    explicit FrameReader(Start start = Start::Frame) : m_inOpeningText(start == Start::OpeningText) {}

    void feed(std::span<const uint8_t> bytes);
    /// The next whole body, valid until the next feed().
    std::optional<std::span<const uint8_t>> next();
    /// Set once next() has met a bad frame. Nothing follows it, and the connection should be closed.
    bool broken() const { return m_broken; }

private:
    bool skipOpeningText();

    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_inOpeningText;
    bool m_broken = false;
};

} // namespace protocol

/*
 * Composes numbers from digit sprites, and makes grey or lighter copies of a sprite by reading its
 * texture back and recolouring the pixels. Both number makers start from the same digit list and
 * differ in layout: one chains the digits onto the first, the other sets them in a row.
 */
#include "ui/images/Pictures.h"

#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "ui/Builders.h"

namespace game::CommonMethods {

namespace {

std::vector<Ptr<Sprite>> digitsOf(std::string_view pattern, uint32_t number) {
    std::vector<Ptr<Sprite>> digits;
    // One missing digit drops the whole number, since a part of it would read as another number.
    // Zero still has one digit, so an empty list means failure.
    for (const char digit : std::to_string(number))
        if (!digits.emplace_back(Sprite::create(ui::picture(format(pattern, digit - '0')))))
            return {};
    return digits;
}

Rgba recoloured(const uint8_t* premultiplied, bool lighten) {
    const uint8_t alpha = premultiplied[3];
    // Undoes the premultiplication: 64 stored at alpha 128 becomes 127. At alpha 0 there is no
    // colour to recover, and dividing would fail.
    const auto channel = [&](int index) { return alpha ? premultiplied[index] * 255 / alpha : 0; };
    const auto lighter = [&](int index) { return static_cast<uint8_t>(std::min(255, channel(index) + 50)); };
    // The weights add up to 9 tenths, so white turns into 229 and not 255.
    const auto grey = static_cast<uint8_t>((2 * channel(0) + 4 * channel(1) + 3 * channel(2)) / 10);
    return lighten ? Rgba{lighter(0), lighter(1), lighter(2), alpha} : Rgba{grey, grey, grey, alpha};
}

} // namespace

Ptr<Sprite> consistSpecifiedNumberSprite(std::string_view pattern, uint32_t number) {
    const auto digits = digitsOf(pattern, number);
    if (digits.empty())
        return nullptr;
    Sprite& root = *digits.front();
    for (const auto& digit : std::span(digits).subspan(1)) {
        const Size soFar = root.contentSize();
        root.place(ui::anchored(digit, anchor::kLeft), soFar.at(anchor::kRight));
        // The root grows with each digit, so the next one lands at the new right edge: widths 10,
        // 12 and 8 start at 0, 10 and 22.
        root.setContentSize({soFar.width + digit->contentSize().width, soFar.height});
    }
    return &root;
}

Ptr<Node> consistSpicifiedNumber(std::string_view pattern, uint32_t number) {
    const auto digits = digitsOf(pattern, number);
    auto row = make<Node>();
    for (size_t i = 0; i < digits.size(); ++i)
        row->place(digits[i], {i * (digits[i]->contentSize().width / 2 + 2), 0});
    return digits.empty() ? nullptr : row;
}

Ptr<Sprite> setSpriteGray(const Sprite& sprite, bool lighten) {
    SpriteFrame frame = sprite.frame();
    if (!frame)
        return nullptr;
    const Image sheet = Director::instance().renderer().readTexture(*frame.texture);
    // A rotated frame lies on its side in the sheet, so its width and height change places. The
    // intersection keeps the reads inside the pixels.
    const Size stored = frame.rotated ? Size(frame.rect.height, frame.rect.width) : frame.rect.size();
    const Rect area = Rect(frame.rect.origin(), stored).intersection({0, 0, sheet.width, sheet.height});

    Image copy{static_cast<int>(area.width), static_cast<int>(area.height), {}};
    for (int y = 0; y < copy.height; ++y) {
        const size_t rowStart = (static_cast<size_t>(area.y) + y) * sheet.width + static_cast<size_t>(area.x);
        for (int x = 0; x < copy.width; ++x) {
            const Rgba pixel = recoloured(&sheet.pixels[(rowStart + x) * 4], lighten);
            copy.pixels.insert(copy.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    frame.texture = Texture::create(copy);
    // The copy begins at the frame's corner, hence the zero origin. It keeps the stored
    // orientation, so the `rotated` flag and the unswapped size still hold.
    frame.rect = {{}, frame.rect.size()};
    return Sprite::create(std::move(frame));
}

} // namespace game::CommonMethods

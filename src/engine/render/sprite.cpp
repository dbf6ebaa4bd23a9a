/*
 * Loads each named picture once and hands out sprites that point to it. The map never erases and
 * its nodes do not move, so the pointers stay valid as it grows, and two sprites of one name
 * compare equal.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/render/picture.h"

namespace cog {
namespace {

Picture LoadPicture(std::string_view name) {
    const std::string path = "art/" + std::string(name) + ".svg";
    const std::string svg = Assets::ReadText(path);
    try {
        return Picture(std::string(name), svg);
    } catch (const std::runtime_error& error) {
        throw DataError(path + ": " + error.what());
    }
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> loaded;
    auto found = loaded.find(name);
    // When loading throws, nothing is stored, and the next call tries again.
    if (found == loaded.end()) found = loaded.emplace(name, LoadPicture(name)).first;
    Sprite sprite;
    sprite.picture_ = &found->second;
    return sprite;
}

std::string_view Sprite::Name() const { return picture_ ? picture_->name : std::string_view(); }

Vec2 Sprite::Size() const { return picture_ ? picture_->document.Size() : Vec2{}; }

Vec2 Sprite::Pivot() const {
    if (!picture_) return Vec2(0.5f);
    const Vec2 fromTop = picture_->document.Pivot() / Size();
    // The document measures y downwards: a pivot at (50, 150) in 100 by 200 becomes (0.5, 0.25).
    return {fromTop.x, 1 - fromTop.y};
}

std::array<float, 4> Sprite::Borders() const {
    return picture_ ? picture_->document.Slice() : std::array<float, 4>{};
}

Rect Sprite::RectOfSize(Vec2 size) const { return {-Pivot() * size, (Vec2(1) - Pivot()) * size}; }

}  // namespace cog

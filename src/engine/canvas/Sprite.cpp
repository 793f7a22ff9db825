/*
 * Resolves sprite paths to parsed drawings and answers questions about them through light handles.
 * Sprite::Load and Sprite::Exists both go through one global SpriteLibrary, which reads a file on
 * its first request and remembers the result, failures included. A Sprite merely points into that
 * library, whose entries are not removed or replaced, and an empty one answers with default
 * values.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/SpriteSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResourcePath.h"

#include <map>

namespace qb {
namespace {

// Every drawing that has been asked for, present or not, so that each file is read once.
class SpriteLibrary {
public:
    const SpriteSource* Find(std::string_view path)
    {
        if (const SpriteSource* own = FindExactly(path))
            return own;
        const auto fallback = ResourceFallback(path);
        return fallback ? FindExactly(*fallback) : nullptr;
    }

private:
    // Map entries keep their place as others are added, so the pointers handed out stay good.
    const SpriteSource* FindExactly(std::string_view path)
    {
        auto entry = sources.find(path);
        if (entry == sources.end())
            entry = sources.emplace(path, Read(path)).first;
        return entry->second ? &*entry->second : nullptr;
    }

    static std::optional<SpriteSource> Read(std::string_view path)
    {
        // Paths also come from downloaded tables, and must not lead out of the folder.
        if (path.starts_with('/') || path.find("..") != std::string_view::npos)
            return std::nullopt;
        auto source =
            SpriteSource::Read(Engine::Get().Options().assetFolder / "sprites" / (std::string(path) + ".svg"));
        if (source)
            source->path = path;
        return source;
    }

    std::map<std::string, std::optional<SpriteSource>, std::less<>> sources;
};

} // namespace

Sprite Sprite::Load(std::string_view path)
{
    const SpriteSource* source = Global<SpriteLibrary>().Find(path);
    // Logged on every call for a missing path, although the file is looked for only once.
    if (!source)
        Log::Error("Missing sprite {}", path);
    return Sprite(source);
}

// Reads and keeps the drawing just as Load does, fallback included, but logs no missing sprite.
bool Sprite::Exists(std::string_view path)
{
    return Global<SpriteLibrary>().Find(path) != nullptr;
}

std::string_view Sprite::Path() const
{
    return source ? std::string_view(source->path) : std::string_view();
}

Vec2 Sprite::Size() const
{
    return source ? source->size : Vec2();
}

SpriteBorder Sprite::Border() const
{
    return source ? source->border : SpriteBorder();
}

bool Sprite::HasBorder() const
{
    const auto [left, top, right, bottom] = Border();
    // One side is enough: 0 0 8 0 adds up to 8.
    return left + top + right + bottom > 0;
}

} // namespace qb

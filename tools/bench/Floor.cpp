/*
 * Draws one still scene, a background and a nine by nine board of jewels, with SDL's software
 * renderer into a surface in memory. The constructor loads the textures once, so that DrawFrame
 * only copies and presents, and a caller can time that alone.
 */
#include "Floor.h"

#include "platform/Package.h"
#include "vrq2/data/GameAssetStore.h"

#include <SDL_image.h>

namespace brisel::bench {
namespace {

using platform::Require;

constexpr int CELL = 64;
constexpr int SIDE = 9;
constexpr SDL_Point BOARD{32, 216};

} // namespace

Floor::Floor()
    : _screen(Require(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGB888), "no screen")),
      _renderer(Require(SDL_CreateSoftwareRenderer(_screen.get()), "no renderer")),
      _background(Load(GameAssetStore::game_background, SDL_BLENDMODE_NONE)) {
    for (const std::string_view jewel :
         {GameAssetStore::game_piece_green, GameAssetStore::game_piece_purple, GameAssetStore::game_piece_blue,
          GameAssetStore::game_piece_red, GameAssetStore::game_piece_yellow, GameAssetStore::game_piece_olive,
          GameAssetStore::game_piece_orange}) {
        _jewels.push_back(Load(jewel, SDL_BLENDMODE_BLEND));
    }
}

void Floor::DrawFrame() {
    SDL_RenderCopy(_renderer.get(), _background.get(), nullptr, nullptr);
    for (int cell = 0; cell < SIDE * SIDE; ++cell) {
        // Cell 80 is row 8, column 8: x = 32 + 512 = 544, y = 216 + 512 = 728.
        const SDL_Rect place{BOARD.x + cell % SIDE * CELL, BOARD.y + cell / SIDE * CELL, CELL, CELL};
        SDL_RenderCopy(_renderer.get(), _jewels[cell % _jewels.size()].get(), nullptr, &place);
    }
    SDL_RenderPresent(_renderer.get());
}

platform::SdlTexture Floor::Load(std::string_view path, SDL_BlendMode blending) {
    const std::string file = platform::Package("").Locate(path);
    platform::SdlTexture texture(Require(IMG_LoadTexture(_renderer.get(), file.c_str()), "cannot load " + file));
    SDL_SetTextureBlendMode(texture.get(), blending);
    return texture;
}

} // namespace brisel::bench

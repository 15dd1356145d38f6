#pragma once
// The merge board's part of the home scene: the orthographic camera (world units, the board in
// the middle of the portrait canvas), the backdrop behind the board, the board with its tiles and
// drop marker, and the two pools whose units stand on it, with their templates.
#include <string>

#include "engine/core/Vec.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

class BoardSceneSetup {
public:
    /// Half the canvas height in world units: 100 canvas pixels per unit.
    static constexpr float kOrthographicSize = 9.6f;
    /// One cell of the board, in world units.
    static constexpr Vec3 kTileSize{1.9f, 1.9f, 0};
    /// The outer corner of cell (0, 0): the board's centre is at (0, -1).
    static constexpr Vec3 kStartPosition{-4.75f, -3.85f, 0};
    /// The can-merge highlight and the drop marker sit under the unit's creature; the marker
    /// over the highlight, so its verdict colour fills the cell whether the unit there can merge
    /// or not.
    static constexpr int kBackdropOrder = -100;
    static constexpr int kBoardOrder = -20;
    static constexpr int kTileOrder = -10;
    static constexpr int kHighlightOrder = -5;
    static constexpr int kMarkerOrder = -4;

    /// The template key of the board unit of `level` and `kind`.
    static std::string UnitTemplateKey(int level, TypeAttack kind);
    /// Registers the board-unit templates (ten levels of each kind). Once per engine, before Build.
    static void RegisterTemplates();
    /// Adds the camera, the backdrop, the board and the pools to the scene being built; returns
    /// the board.
    static class MergeController* Build();
};

}  // namespace fg

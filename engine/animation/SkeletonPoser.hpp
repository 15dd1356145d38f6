#pragma once
// How the skeleton stand-in's figure moves: the pose of each clip motion at a point of the clip
// (a breathing bob for idling, a bouncing walk, a lunge that strikes at the clip's first event,
// a fall that fades out, a cheering jump, two dances). Pure functions of the clip and its time.
#include "engine/render/FigurePose.hpp"
#include "engine/animation/SkeletonData.hpp"

namespace fg {

class SkeletonPoser {
public:
    /// The pose `clip` gives at `time` seconds into it.
    static FigurePose Evaluate(const SkeletonClip& clip, float time);
};

}  // namespace fg

#pragma once

#include <algorithm>

#include "engine/system/PerRun.h"

namespace forecourt {

/// How the game wants to be drawn. It can be set and read whether or not anything is.
class Graphics {
public:
    static constexpr int qualityLevels = 4;

    /// 0 is the best.
    static int QualityLevel() { return Get().qualityLevel; }
    /// A level that does not exist becomes the nearest that does.
    static void SetQualityLevel(int level) { Get().qualityLevel = std::clamp(level, 0, qualityLevels - 1); }

    /// These can only take away what the quality level gives.
    static bool AllowsShadows() { return Get().allowsShadows; }
    static void AllowShadows(bool on) { Get().allowsShadows = on; }
    static bool AllowsMultisampling() { return Get().allowsMultisampling; }
    static void AllowMultisampling(bool on) { Get().allowsMultisampling = on; }

    /// Whether the world is blurred behind the interface.
    static bool IsBlurred() { return Get().isBlurred; }
    static void SetBlurred(bool on) { Get().isBlurred = on; }

    /// Makes every outline thinner or thicker: -1 is half its width, 1 half as much again.
    static float OutlineDilateShift() { return Get().outlineDilateShift; }
    static void SetOutlineDilateShift(float shift) { Get().outlineDilateShift = shift; }

private:
    static Graphics& Get() { return PerRun<Graphics>(); }

    int qualityLevel = 0;
    bool isBlurred = false, allowsShadows = true, allowsMultisampling = true;
    float outlineDilateShift = 0;
};

}  // namespace forecourt

#pragma once

namespace forecourt {

/// The player's options. Stored files depend on these keys and on their order, so those without an effect stay too.
struct Settings {
    static constexpr int lowestQuality = 3;
    static constexpr float leastSensitivity = 1, mostSensitivity = 50;

    /// Counted down from the display's largest.
    int resolutionIndex = 0;
    /// 0 is the best.
    int qualityIndex = 0;
    bool fullScreen = true, shadows = false, vibration = true;
    int textureQualityIndex = 3;
    float shadowDistance = 150;
    int shadowResolution = 3, antiAlingsing = 0;
    bool vsync = false, bloom = false, motionBlur = false, vignette = false, depthOfField = false;
    int languageIndex = 0;
    /// The language that is picked and not yet saved.
    int languageIndexClick = 0;
    float mouseSensitivity = 15;
    float mainVolume = 1, musicVolume = .7f, effectVolume = .6f, carInVolume = .6f, carOutVolume = .6f;
    bool autoGear = true, exitCarToOffEngine = false;

    void Fields(auto& field) {
        field("resolutionIndex", resolutionIndex);
        field("qualityIndex", qualityIndex);
        field("fullScreen", fullScreen);
        field("shadows", shadows);
        field("vibration", vibration);
        field("textureQualityIndex", textureQualityIndex);
        field("shadowDistance", shadowDistance);
        field("shadowResolution", shadowResolution);
        field("antiAlingsing", antiAlingsing);
        field("vsync", vsync);
        field("bloom", bloom);
        field("motionBlur", motionBlur);
        field("vignette", vignette);
        field("depthOfField", depthOfField);
        field("languageIndex", languageIndex);
        field("languageIndexClick", languageIndexClick);
        field("mouseSensitivity", mouseSensitivity);
        field("mainVolume", mainVolume);
        field("musicVolume", musicVolume);
        field("effectVolume", effectVolume);
        field("carInVolume", carInVolume);
        field("carOutVolume", carOutVolume);
        field("autoGear", autoGear);
        field("exitCarToOffEngine", exitCarToOffEngine);
    }
};

}  // namespace forecourt

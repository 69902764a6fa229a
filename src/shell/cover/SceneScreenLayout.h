#pragma once

// The cover's class in object layouts, "SceneScreen", with its parameters: "animation" (the controller
// path whose clips it plays), "drapeAnimation" and "revealAnimation" (clip names in it), "sfxDrape",
// "sfxLoop", "sfxReveal" (sound keys), "minDuration", "shakePower", "maxTipNumber", and element paths
// "loadingImage", "imageContents", "imagePlanet", "imageBackground", "shakePivot", "textTip" and the
// path lists "imageBackgrounds", "subChapterBackgrounds", "etcContentsBackgrounds". Registered once, and
// again after a reset of the classes.
class SceneScreenLayout {
public:
    static void Register();
};

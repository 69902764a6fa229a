#pragma once

#include <memory>

// What the rest of the program may ask of a running tutorial. No tutorial is built yet: whoever runs one
// sets these statics, and until then nothing runs, so the battle's waits on a tutorial fall through.
class Tutorial {
public:
    virtual ~Tutorial() = default;

    // The tutorial has begun its first step.
    bool IsStarted = false;
    // One of its guide popups is open.
    bool IsGuidePopupShowing = false;

    // A tutorial runs; it may not have made its active step yet.
    static bool IsTutorial() { return isTutorial_; }
    static Tutorial* ActiveTutorial() { return active_.get(); }
    static void Begin(std::shared_ptr<Tutorial> active = nullptr) {
        isTutorial_ = true;
        active_ = std::move(active);
    }
    static void SetActiveTutorial(std::shared_ptr<Tutorial> active) { active_ = std::move(active); }
    // Finishes the running tutorial by force; also the tests' reset.
    static void ForceFinish() {
        isTutorial_ = false;
        active_.reset();
    }

private:
    static inline bool isTutorial_ = false;
    static inline std::shared_ptr<Tutorial> active_;
};

// The tutorial's page over the interface: a screen that blocks everything below while a step speaks.
class TutorialPage {
public:
    enum class ScreenType { None = 0, WhiteBlock = 1, BlackBlock = 2 };

    static bool IsOpen() { return isOpen_; }
    // The screen of the open page; None when no page is open.
    static ScreenType Screen() { return isOpen_ ? screen_ : ScreenType::None; }
    static void Open(ScreenType screen = ScreenType::None) {
        isOpen_ = true;
        screen_ = screen;
    }
    static void SetScreen(ScreenType screen) { screen_ = screen; }
    static void Close() {
        isOpen_ = false;
        screen_ = ScreenType::None;
    }

private:
    static inline bool isOpen_ = false;
    static inline ScreenType screen_ = ScreenType::None;
};

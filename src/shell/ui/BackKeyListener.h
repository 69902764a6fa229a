#pragma once

// Something that may take the back key before the open pages and popups are asked.
class IBackKeyListener {
public:
    virtual ~IBackKeyListener() = default;
    // True: the key was consumed.
    virtual bool OnBackKey() = 0;
};

// A keyboard or controller shortcut: an action of the input mapping and what it does.
class IShortcutComponent {
public:
    virtual ~IShortcutComponent() = default;
    virtual int ShortcutActionId() const = 0;
    // True: the shortcut acted and consumes the input.
    virtual bool Invoke() = 0;
};

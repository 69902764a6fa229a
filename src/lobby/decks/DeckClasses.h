#pragma once

// Registers the layout classes of the deck editors and the deck chooser.
class DeckClasses {
public:
    DeckClasses() = delete;
    static void Register();
};

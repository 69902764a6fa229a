#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// Opens a page or popup by its class name, for authored button events. A name that is no page (or
// no popup) class the program knows is logged as an error and opens nothing.
class UIOpen : public platform::Component {
public:
    // Authored: what a click of the button on the same object opens.
    std::string openPage;
    std::string openPopup;

    void OpenPage(const std::string& typeName);
    void OpenPopup(const std::string& typeName);

protected:
    void Awake() override;

private:
    platform::Subscription onClick_;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/GlobalLogger.h"
#include "shell/ui/GlobalUIManager.h"

// Opens a popup of class T filled by fill; onClosed runs once, when it has closed or when it cannot open.
template <class T, class Fill> void OpenInformation(Fill fill, std::function<void()> onClosed) {
    auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
    const auto close = [once] {
        if (std::function<void()> run = std::exchange(*once, {})) run();
    };
    GlobalUIManager::Instance()->OpenPopup<T>([fill = std::move(fill), close](T* popup) {
        if (popup == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, std::string(T::kClassName) + " could not be opened.");
            close();
            return;
        }
        fill(*popup);
        popup->SubscribeClosed(close);
    });
}

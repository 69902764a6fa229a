#include "ShellContent.h"

#include <cstdio>

#include "shell/Main.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "shell/ShellClasses.h"
#include "shell/ui/UiLayouts.h"

void ShellContent::Start() {
    UiLayouts::Install();
    ShellClasses::Register();
    LobbyPageClasses::Register();
    Main::Instance();
}

void ShellContent::RequestClose() {
    Main::Quit();
}

bool ShellContent::Finished() const {
    return Main::IsQuitting() || Main::StartupFailed();
}

int ShellContent::Finish() {
    if (Main::StartupFailed()) {
        std::fprintf(stderr, "game: the interface cannot start: a required asset cannot be read (see the log)\n");
        return 1;
    }
    return 0;
}

#pragma once

#include "framework/services.h"

namespace kitchen {

/// Keeps one game's back-key stack and runs its top entry when the key is pressed. Survives scene changes.
class EscapeButtonManager final : public GameComponent {
public:
    explicit EscapeButtonManager(Game game) : game_(game) {}

    /// Each entry is a message's name, or its name, "*" and a text argument. The top is at the back.
    std::vector<std::string> EscapeButonFunctionStack;

    void AddEscapeButonFunction(std::string_view functionName, std::string_view functionParam = {});
    /// Does nothing on an empty stack.
    void pop();

private:
    void onCreate() override;
    void onFrame() override;
    void onSceneLoaded() override;

    void run(const std::string& entry);
    Sequence DisableEsc();

    Game game_;
    bool bDisableEsc = false;
};

} // namespace kitchen

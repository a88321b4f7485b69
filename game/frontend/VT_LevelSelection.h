// The level lists of the three modes: which buttons are unlocked, the pulse on the current
// level, the chosen level stored for the mode, and the vehicle selection 3 s later.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui.h"

class VT_LevelSelection : public engine::Component {
public:
    // Children of a level button.
    static constexpr int LockChild = 2;
    static constexpr int ChosenChild = 3;

    // The stored keys and list offset of one mode.
    struct ModeLevels {
        std::string_view unlockKey;
        std::string_view currentKey;
        int offset;
    };
    // Nothing for a "Mode" other than 1, 2 or 3.
    static std::optional<ModeLevels> ForMode(int mode);

    std::vector<engine::Ref<engine::Object>> Levels;
    engine::Ref<engine::Object> playBt;
    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Text> coinsText;
    std::vector<engine::Ref<engine::Object>> buttonHighlights;

    void start() override;

    void LevelsUnlocked();
    void ButtonHighlighters(int n);
    void Level_Selection(int n);
    void Gameplay();
    void ChalChalain();
    void LevelsBack();

private:
    engine::Object& Child(int listIndex, int child) const;
};

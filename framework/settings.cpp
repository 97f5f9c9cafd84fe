/*
 * Holds the fixed differences between the four games in one constant table, so that the services
 * can share their code. settingsOf picks a row by the game's enum value, and the reference it
 * returns stays valid as long as the program runs. A field that a row leaves out takes the default
 * from the header, so a row lists only where its game departs from that. The slushy and the cotton
 * candy rows name the same home scene, so a scene's name alone does not tell which game is
 * running.
 */
#include "framework/settings.h"

namespace kitchen {
namespace {

using enum Sound;
using Interstitial = GameSettings::Interstitial;
using StartUp = GameSettings::Menus::StartUp;
using BackKey = GameSettings::Menus::BackKey;

// clang-format off
constexpr Sound icecreamSounds[]{
    // SoundManager creates a source for each entry and finds it by enum value, so the order here
    // is free. ButtonClick, PopUpShow and PopUpHide must stay in each list, because the manager's
    // own helpers play them.
    ButtonClick, ButtonClick2, PopUpShow, PopUpHide, ShowCup, EmptyFlavor, ActionCompleted, Decoration, CameraSound,
    WaterSound, WaterSound2, ShowFreezer, FreezerDoorOpen, FreezerDoorClose, FreezerOnSound, KnifeCutSound, InsertFruit,
    FillFlavor, Coins, MixerSound, MixerSound2, FlourSound, SirupSound, TimerSound, OutOfTimeSound, EatIceCreamSound,
    EatAllSound};
constexpr Sound slushySounds[]{
    // The only list with gameplayMusic: this game's manager plays the tune for all four, and reads
    // the volume of that source when it starts.
    gameplayMusic, ButtonClick, ButtonClick2, PopUpShow, PopUpHide, ShowCup, FillCup, UnlockFlavor, EmptyFlavor,
    ActionCompleted, Decoration, Straw, DrinkSlush, CameraSound, MoldSelected, WaterSound, ShowFreezer, FreezerDoorOpen,
    FreezerDoorClose, FreezerOnSound, KnifeCutSound, InsertIce, InsertFruit, Blender, FillFlavor, Coins};
constexpr Sound chipsSounds[]{
    ButtonClick, ButtonClick2, PopUpShow, PopUpHide, KnifeCutSound, PlugInSound, OnOffSound, FryingSound, FryingSound2,
    ActionFailedSound, ActionCompleted, UnlockFlavor, PotatoMachineSound, AirBlowerSound, WaterHoseSound, ErrorSound,
    DigSound, PickPotatoSound, PeelPotatoSound, AddSpiceSound, PotatoBagSound, Coins};
constexpr Sound cottonSounds[]{
    ButtonClick, PopUpShow, PopUpHide, SelectStick, SelectFlavor, SelectDecoration, ShowShelf, MenuHide, CottonMachine,
    EatingCompleted, InsertSugar, Bite, MachineOn, CottonDone, Coins, UnlockedDecoration, ShowDecorationMenu,
    HideDecorationMenu};
// clang-format on

/// In the order of `Game`.
constexpr GameSettings table[]{
    {
        .homeScene = "HomeScene",
        .sounds = icecreamSounds,
        .transition = {.scene = "TransitionScene",
                       .interstitial = Interstitial::ExceptOnOppo,
                       .banner = true,
                       .clearsPauseEvents = true,
                       .switchesCurtainOff = true},
        .splash = {.target = "HomeScene", .limit = 0.81, .backgroundThreshold = 0.85, .armsCover = true},
        .menus = {.startUp = StartUp::DailyReward},
    },
    {
        .homeScene = "HomeScene1",
        .sounds = slushySounds,
        .transition = {.scene = "TransitionScene1", .switchesCurtainOff = true},
        .splash = {.target = "HomeScene1", .limit = 0.99, .backgroundThreshold = 0.99},
        .menus = {.startUp = StartUp::DailyReward, .interstitial = Interstitial::ExceptOnOppo},
    },
    {
        .homeScene = "SelectScene",
        .sounds = chipsSounds,
        .transition = {.scene = "TransitionSceneChips", .waitsWhilePaused = true, .clearsPauseEvents = true},
        .splash = {.target = "SelectScene", .stepSeconds = 0.025f, .limit = 5},
        .menus = {.backKey = BackKey::ClosesPopUpOrGoesHome},
    },
    {
        .homeScene = "HomeScene1",
        .sounds = cottonSounds,
        .transition = {.scene = "TransitionSceneCandy",
                       .interstitial = Interstitial::Always,
                       .closesOnArrival = false,
                       .stopsListedSounds = false,
                       .showSceneBlocksInput = true},
        .splash = {.target = "HomeScene1"},
        .menus = {.startUp = StartUp::RateCounters, .backKey = BackKey::ClosesPopUp, .showSoundDelay = 0.05f},
        .blockerWaitsGameTime = true,
    },
};

} // namespace

// The enum value is the index: Whirlby is 3 and reads the fourth row, so a new game needs its row
// at the matching place.
const GameSettings& settingsOf(Game game) { return table[int(game)]; }

} // namespace kitchen

#pragma once

#include "games/cotton/cotton_scene.h"
#include "games/cotton/making/cotton_stick.h"
#include "games/cotton/making/decorations_menu_script.h"
#include "shell/state/cotton_data.h"

namespace kitchen::Whirlby {

/// "GameplayCandy": the child chooses a shape, a stick and a flavour, spins the cotton, decorates it and wraps it.
/// The three choices are in gameplay_choices.cpp.
class Gameplay final : public CottonScene {
public:
    enum class Phase {
        ChoosingShape = 1,
        ChoosingStick,
        ChoosingFlavor,
        ShowingFlavor,
        FlavorShown,
        Machine,
        DecoratingCotton = 10,
        DecoratingBag,
        Leaving,
    };
    enum MiniGame { shapeScreen, stickScreen, flavorScreen, machineScreen };

    struct StickChoice {
        Ref<Animator> animator;
        Ref<Image> picture;
    };
    struct FlavorChoice {
        /// On the jar, which is lifted out of its booth when it is chosen.
        Ref<Animator> animator;
        Ref<Image> FlavorCream, Text;
        /// The start colour of `sugar` is the flavour's colour.
        Ref<Particles> sugar, glitter;
    };

    Gameplay();

    Phase GamePhase = Phase::ChoosingShape;
    /// By `MiniGame`. Each is on a child of its screen's root.
    std::array<Ref<Animator>, 4> AnimMiniGames;
    Ref<Node> ButtonHome, ButtonBack, ButtonNext, ButtonReplay;

    // The choices, each list by its number less one.
    std::vector<Ref<Node>> shapeIcons;
    std::vector<StickChoice> sticks;
    std::vector<FlavorChoice> flavors;
    /// What was chosen is shown in the first, over the second, which darkens the scene.
    Ref<Node> SelectedItemHolder, Vignete;
    Ref<Node> ParticlesSelectShape;

    // The machine.
    /// The sugar in its jar, and the picture on the jar's label.
    Ref<Image> FlavorCream, JarText;
    /// The sugar that pours from the jar. The one not in use waits in `psHolder`.
    Ref<Particles> PSFlavor, PSFlavorMagic;
    Ref<Node> psHolder;
    /// The wisps in the bowl, and last the stream that rises to the stick.
    std::vector<Ref<Image>> CottonImages;
    std::span<const Art> MagicCottonSprites;
    Sprite WhiteCottonSprite;
    Ref<Image> CottonSpriteSugar;
    Ref<Button> ButtonMachineOn;
    Ref<CottonStick> cottonStick;
    std::span<const Art> ShapeSprites, ShapeSpritesMagic;
    Ref<Node> psAddCottonFinished;

    // Decorating.
    Ref<DecorationsMenuScript> decorationsMenu;
    Ref<DecorationTransform> decorationTransform;
    /// What fences dragged decorations in: one for each shape, and last one for the bag.
    std::vector<Ref<Node>> shapeEdgeColliders;

    // Shapes, sticks and flavours count from 1.
    void ButtonChooseShapeClicked(int shape);
    void ButtonChooseStickClicked(int stick);
    void ButtonChooseFlavorClicked(int flavor);
    void ButtonMachineOnClicked();
    void ButtonNextClicked();
    void ButtonBackClicked();
    void btnHomeClicked();

    Node& screenRoot(MiniGame screen) const { return *AnimMiniGames[screen]->node().parent(); }

private:
    void onStart() override { start(arrive()); }
    void onFrame() override;

    Sequence arrive();
    /// Shows the corner buttons whose initials are in the text: Home, Back, Next, Replay.
    void SetUIBittons(std::string_view activeBittonsString);

    Sequence AnimateSelectShape(Ref<Node> icon);
    Sequence AnimateSelectStick();
    Sequence AnimateSelectFlavor(FlavorChoice flavor);
    /// Two seconds in which the item glides to the middle and the scene darkens. It chimes as `t` passes `chimeAt`.
    Sequence spotlight(Ref<Node> item, float chimeAt, std::optional<float> scale);
    /// Slides the next booth in, which takes a second.
    Sequence bringIn(MiniGame screen);
    void loadMachine(const FlavorChoice& flavor);

    Sequence ShowMakeCottonGame();
    void StartTutorial();
    Sequence DelayTutorial();
    void MachineStarted();
    void enableMachineButton(bool enabled);
    void AddCottonFinished();
    Sequence ShowBottomMenuDly();
    /// Enters one of the two decorating phases, with its buttons and its fence.
    void decorate(Phase phase);
    Sequence CaptureAndLoadNext();

    GameData& data() const { return stage().shared<GameData>(); }
    Animator& machine() const { return *AnimMiniGames[machineScreen]; }

    /// The chosen jar, and its place in the booth.
    Ref<Node> tmp_selectedFlavor, tmp_parentOld;
};

} // namespace kitchen::Whirlby

/*
 * Builds the making scene's tree and hands its nodes to the controller on the camera. The order in
 * buildMaking matters twice: siblings added later are drawn in front, and later steps use fields
 * that earlier ones have filled, such as the stick. The tinted cotton and the sugar jar are made
 * here for several places, so that their layers stay the same in each.
 */
#include "games/cotton/making/layout.h"

#include "baked/art/cotton/floss.h"
#include "baked/art/cotton/machine.h"
#include "games/cotton/making/capture_cotton_stick_img.h"
#include "games/cotton/scenes.h"

namespace kitchen::Whirlby {
namespace {

void addCapture(Node& root, const SceneFrame& frame, Node& decorationsHolder) {
    // It goes on the camera beside Gameplay, which looks for it on its own node when the scene
    // ends.
    auto& capture = frame.camera.add<CaptureCottonStickImg>();
    capture.rig = CaptureRig::addTo(root);
    capture.RTDecorationHolder = decorationsHolder;

    Node& canvas = *capture.rig.canvas2;
    canvas.setActive(false);
    capture.Cotton = addCotton(canvas, {.art = art::cotton::floss::cloud});
    capture.DecorationsHolder = canvas.addChild({.name = "DecorationsHolder"});
    capture.ToysHolder = canvas.addChild({.name = "ToysHolder"});
}

void addSpotlight(const SceneFrame& frame, Gameplay& game) {
    Node& vignette = frame.play.addChild({.name = "Vignete", .anchor = anchor::fill, .alpha = 0, .active = false});
    shade(vignette).catchesTouches = false;
    game.Vignete = vignette;
    game.SelectedItemHolder = frame.activeItems.addChild({.name = "SelectedItemHolder", .alpha = 0});

    // As children of the holder the sparkles fade with it, so they can stay active between the
    // choices.
    Particles& sparkles = twinkles(*game.SelectedItemHolder, {}, {720, 860}, "ParticlesSelectShape");
    sparkles.def.rate = 22;
    sparkles.node().setActive(false);
    game.ParticlesSelectShape = sparkles.node();
}

} // namespace

Node& addCotton(Node& parent, NodeDef def) {
    def.name = "Cotton";
    // The mask cuts the sheen to the outline of whatever shape is later put on the cotton.
    def.clip = Clipping::Mask;
    Node& cotton = parent.addChild(std::move(def));
    cotton.addChild({.name = "Sheen", .art = art::cotton::floss::sheen});
    return cotton;
}

Jar addJar(Node& parent, Sprite sugar, Sprite label) {
    namespace machine = art::cotton::machine;
    Node& body = parent.addChild({.name = "Jar"});
    Image& cream = body.addChild({.name = "FlavorCream", .art = sugar}).image();
    body.addChild({.name = "Glass", .art = machine::glassJar});
    Node& text = body.addChild({.name = "Text", .art = label, .at = {0, -20}, .size = Vec2(72), .keepAspect = true});
    // The lid is added last, so it lies over the glass and the label.
    return {body, body.addChild({.name = "Lid", .art = machine::lid}), cream, text.image()};
}

std::vector<Color> magicColors() { return {rgb(0xFF7DB8), rgb(0xFFE066), rgb(0x7FE8B0), rgb(0x6CC4FF), rgb(0xBD8CFF)}; }

void buildMaking(Node& root) {
    const SceneFrame frame = beginCottonScene(root);
    auto& game = frame.camera.add<Gameplay>();

    // The machine's departure clip needs the stand, so it is made first. It is moved later, in
    // front of what is decorated but behind the booths.
    Node& stand = addStand(frame.play);
    stand.setActive(false);
    addMachine(frame, game, stand);
    addCottonStick(frame.play, game);
    addDecorating(frame, game);
    stand.moveToFront();
    addBooths(frame, game);
    addSpotlight(frame, game);
    addCapture(root, frame, *game.cottonStick->DecorationsHolder);

    Particles& confetti = celebration(frame.activeItems, "psAddCottonFinished");
    // It bursts as soon as it is made active, which Gameplay::AddCottonFinished does.
    confetti.def.autoPlay = true;
    confetti.node().setActive(false);
    game.psAddCottonFinished = confetti.node();

    game.ButtonHome = homeButton(frame, call(game, &Gameplay::btnHomeClicked));
    game.ButtonBack = backButton(frame, call(game, &Gameplay::ButtonBackClicked));
    game.ButtonNext = nextButton(frame, call(game, &Gameplay::ButtonNextClicked));
    game.ButtonReplay = replayButton(frame, call(game, &Gameplay::ButtonReplayClicked));
}

} // namespace kitchen::Whirlby

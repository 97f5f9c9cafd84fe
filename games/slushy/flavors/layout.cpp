/*
 * Builds the slush machine's scene: a carousel with a container for each fruit, the cup below it,
 * and the stream between them. SelectFlavorScene and FillCup both sit on the camera's node,
 * because the slider and the filler reach them by messages sent to the camera. Containers and
 * colours both follow the order of trueFruits, and that shared order is what matches a handle to
 * its flavour.
 */
#include "baked/art/slushy/machine.h"
#include "baked/art/slushy/slush.h"
#include "common/fruits/fruits.h"
#include "games/slushy/bar_layout.h"
#include "games/slushy/cup/cup_layout.h"
#include "games/slushy/flavors/refill_layout.h"
#include "games/slushy/flavors/slush_stream.h"
#include "games/slushy/scenes.h"

namespace kitchen::Frostwick {
namespace {

namespace machine = art::slushy::machine;
namespace slush = art::slushy::slush;

constexpr float tankHeight = SlushyFlavorsSlider::tankHeight, tapY = -116, cupScale = 0.7f;
constexpr Vec2 cupRest{0, -430};

Image& addHandle(Node& container, const FruitKind& fruit, SlushyFlavorsSlider& slider) {
    constexpr float raised = -tankHeight / 2 - 92, lowered = raised - 30;
    Node& handle = container.addChild({.name = "HandleBG", .art = machine::handle, .at = {0, raised}});
    handle.image().touchMargin = 60;
    handle.addChild({.name = "Fruit", .art = fruit.whole, .scale = 0.58f});
    // HandleDown has a single key, so its movement comes from the slider's crossFade over 0.1 s.
    // HandleUp starts from the lowered place, springs back within 0.25 s and goes on to the
    // looping Beckon.
    handle.add<Animator>()
        .state("Beckon", {.tracks = {keys::scale(handle, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}})}, .loop = true})
        .state("HandleDown", {{keys::y(handle, {{0, lowered}}), keys::scale(handle, {{0, 0.92f}})}})
        .state("HandleUp",
               {.tracks = {keys::y(handle, {{0, lowered}, {0.25f, raised, Ease::Back}}), keys::scale(handle, {{0, 1}})},
                .next = "Beckon"});

    auto& control = handle.add<TappardButton>();
    // A finger that holds the handle for seconds never keeps quite still.
    control.onDown.add(call(slider, &SlushyFlavorsSlider::SetDragThreshold));
    control.onDown.add(call(slider, &SlushyFlavorsSlider::HandleDown));
    control.onUp.add(call(slider, &SlushyFlavorsSlider::HandleUp));
    return handle.image();
}

// `number` counts from 1. The tank clips the slush, which shows its level by sliding down: at
// -tankHeight it is wholly out of sight. The fruit is added before the slush, so that it comes
// into view as the tank empties.
FlavorContainer addContainer(Node& content, int number, float x, SlushyFlavorsSlider& slider) {
    const FruitKind& fruit = trueFruits[size_t(number - 1)];
    Node& root = content.addChild({.name = fmt::format("Item{:02}", number), .at = {x, 0}});
    Node& tank = root.addChild({.name = "SlushyMask", .art = machine::tank, .clip = Clipping::Rectangle});
    tank.addChild({.name = "Wanted", .art = fruit.whole, .scale = 0.85f, .alpha = 0.45f});
    Image& level = slushMass(tank, {.name = "Slushy", .size = Vec2{300, tankHeight}, .tint = fruit.color});
    root.addChild({.name = "Pane", .art = machine::pane});
    Node& top = root.addChild({.name = "Top", .art = machine::emptyTop, .at = {0, tankHeight / 2}});
    Node& bottom = root.addChild({.name = "Bottom", .art = machine::emptyBottom, .at = {0, -tankHeight / 2}});
    // The braces fill FlavorContainer by position, so this order has to match its fields.
    return {root, addHandle(root, fruit, slider), level, top.image(), bottom.image()};
}

SlushyFlavorsSlider& addCarousel(Node& parent) {
    constexpr float pitch = 320, viewWidth = 1050, travel = pitch * float(trueFruits.size());
    Node& view =
        parent.addChild({.name = "ScrollRect", .at = {0, tankY}, .size = Vec2{viewWidth, 1960}, .touchable = true});
    // The extra viewWidth makes the scroll range equal to `travel`, so that the first and the last
    // container can both reach the middle of the view.
    Node& content = view.addChild({.name = "Content", .size = Vec2{travel + viewWidth, tankHeight}});
    auto& slider = view.add<SlushyFlavorsSlider>();
    slider.scrollRect = view.add<ScrollView>();
    slider.scrollRect->content = content;
    slider.LockContainerGraphis = machine::empty;
    slider.UnlockContainerGraphis = machine::filled;
    // The x is measured from the content's middle. With 5 containers `travel` would be 1600:
    // number 1 stands at 160 - 800 = -640 and number 5 at 1440 - 800 = 640.
    for (int number = 1; number <= int(trueFruits.size()); ++number)
        slider.containers.push_back(addContainer(content, number, (float(number) - 0.5f) * pitch - travel / 2, slider));
    return slider;
}

/// Within the cup, so that it ends behind the slush; and so in the cup's units.
void addStream(const Cup& cup, FillCup& filler) {
    // Takes the cup's place and scale out of the tap's height: (-116 + 430) / 0.7 is about 449 of
    // the cup's units. The stream's length leaves its end 10 units above the cup's foot.
    constexpr float tap = (tapY - cupRest.y) / cupScale, fall = tap - cupFoot - 10;
    Node& root = cup.inSlush.addChild({.name = "Tap", .at = {0, tap}});
    auto& pour = root.add<SlushStream>();
    pour.cup = filler;
    pour.stream =
        root.addChild({.name = "Stream", .art = slush::stream, .size = Vec2{84, fall}, .pivot = Vec2{0.5f, 1}}).image();
    // Keeps the stream hidden until SlushStream raises this towards 1.
    pour.stream->fillAmount = 0;
    // Crystals cover 540 to 630 units in their 0.6 s, so life or speed may have to change when
    // `fall` does.
    pour.crystals = root.addChild({.name = "Crystals"})
                        .add<Particles>(ParticlesDef{.art = {slush::crystal},
                                                     .rate = 45,
                                                     .area = {40, 0},
                                                     .life = {0.6f},
                                                     .speed = {900, 1050},
                                                     .direction = {270},
                                                     .scale = {0.7f, 1.3f},
                                                     .spin = {-300, 300}});
    pour.splashes = cup.onSlush.addChild({.name = "Splashes"})
                        .add<Particles>(ParticlesDef{.art = {slush::lump},
                                                     .rate = 26,
                                                     .area = {60, 0},
                                                     .life = {0.3f, 0.45f},
                                                     .speed = {200, 340},
                                                     .direction = {35, 145},
                                                     .gravity = 1100,
                                                     .scale = {0.45f, 0.9f}});
    // SlushStream moves the splashes between these two heights as the cup fills, from near the
    // foot to 10 units below the top of the poured slush.
    pour.lowestSplash = cupFoot + 70;
    pour.highestSplash = cupFoot + pouredSlushSize.y - 10;
}

// The cup waits 760 units to the left, placed by hand because Waiting has no tracks.
// SelectFlavorScene depends on the lengths of the clips: it waits 1 s for ShowCup, whose last key
// is at 0.85 s, and 3 s for CupFull, which ends at 2.7 s. CupFull starts from cupRest and
// cupScale, so the cup doesn't jump when it begins.
Animator& animateCup(Node& cup) {
    constexpr float parked = -760;
    cup.position.x = parked;
    return cup.add<Animator>()
        .state("Waiting")
        .state("ShowCup", {{keys::x(cup, {{0, parked}, {0.8f, 0, Ease::Back}}),
                            keys::rotation(cup, {{0, 8}, {0.55f, -4}, {0.85f, 0}})}})
        .state("CupFull", {{keys::position(cup, {{0, cupRest}, {0.8f, {0, -326}, Ease::Back}}),
                            keys::scale(cup, {{0, cupScale}, {0.8f, 1.1f, Ease::Back}}),
                            keys::rotation(cup, {{0.8f, 0}, {1.2f, 5}, {1.7f, -5}, {2.2f, 4}, {2.7f, 0}})}});
}

} // namespace

void buildSelectFlavor(Node& root) {
    const SceneFrame frame = beginSlushyScene(root);
    auto& scene = frame.camera.add<SelectFlavorScene>();
    auto& filler = frame.camera.add<FillCup>();

    Node& station = frame.play.addChild({.name = "FlavorsHolder"}).addChild({.name = "AnimationHolder"});
    station.addChild({.name = "Bay", .art = machine::bay});
    // Stretches the rail to a width of 1200 units, whatever the width of its picture.
    station.addChild({.name = "Rail", .art = machine::rail}).scale.x = 1200 / machine::rail.bounds.width;
    // Scene and filler share one slider. It has to be set before addRefill(), which goes through
    // the scene to reach the containers.
    scene.SlushSlider = filler.slushyFlavorSlider = addCarousel(station);
    addRefill(frame, station, scene, filler);

    const Cup cup = addCup(frame.play, cupRest, cupScale, pouredSlushSize);
    scene.animCup = animateCup(cup.root);
    addStream(cup, filler);
    filler.SlushyImage = cup.slush;
    filler.CupFront = cup.front;
    filler.SlushiFillBW = slush::grain;
    filler.AddSlushiAlpha = slush::heap;
    // The slider sends its container number minus 1 as the index into this list, so container 3
    // pours element 2.
    for (const FruitKind& fruit : trueFruits) filler.FlavorColors.push_back(fruit.color);

    scene.psLevelCompleted = celebration(frame.menus);
    addWayHome(frame, scene);
}

} // namespace kitchen::Frostwick

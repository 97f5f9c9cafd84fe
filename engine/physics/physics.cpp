/*
 * Runs a Box2D world beside the scene and answers queries about colliders. A step brings the twins
 * in line with nodes and bodies, simulates, copies velocities back and then places the nodes.
 * Twins are made and dropped as needed, while the list of pieces keeps every added collider in
 * order of arrival. Queries read the colliders and nodes directly, so they also find colliders
 * that have no twin.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/fixtures.h"

namespace kitchen {
namespace {
/// A wall that moves further in one step was put there, not swung there, and must not fling anything.
constexpr float longestSweep = 0.5f;
} // namespace

/// A collider and its twin in Box2D. The twin exists only while it can take part.
struct Physics::Piece {
    Collider* collider;
    // Empty for a plain wall, which then counts as simulated whenever its collider is live.
    Ref<Body> body;
    b2Body* twin = nullptr;

    // What the twin was built from.
    Shape shape;
    Vec2 scale{}, size{};
    bool trigger = false;

    // Where physics last put the node, to notice game code moving it.
    const Node* parent = nullptr;
    Vec2 position{};

    bool simulated() const { return collider->live() && (!body || body->simulated); }
    bool dynamic() const { return body && !body->kinematic && simulated(); }
    // Tells how the twin was built, which can differ from `dynamic()` until the next `prepare`.
    bool twinIsDynamic() const { return twin && twin->GetType() == b2_dynamicBody; }
    // Compares positions within the parent, so a moving parent does not count, and neither does a
    // change of parent or a turn alone.
    bool movedByGame() const { return collider->node().parent() == parent && collider->node().position != position; }
    void notePlace() {
        parent = collider->node().parent();
        position = collider->node().position;
    }
};

struct Physics::World {
    b2World box{{0, -9.81f}};
    std::vector<Piece> pieces;

    void drop(Piece& piece) {
        if (piece.twin) box.DestroyBody(std::exchange(piece.twin, nullptr));
    }

    // Box2D bodies have no scale, so the node's scale goes into the shapes, while place and angle
    // go into the body. Friction, bounce and `fixedRotation` are read only here.
    void build(Piece& piece) {
        drop(piece);
        const Collider& collider = *piece.collider;
        const Node& node = collider.node();
        b2BodyDef def;
        def.type = piece.dynamic() ? b2_dynamicBody : b2_kinematicBody;
        def.position = toBox(node.worldPosition());
        def.angle = radians(node.worldRotation());
        def.angularDamping = 0.5f;
        def.fixedRotation = piece.body && piece.body->fixedRotation;
        // Only bullets are kept from tunnelling through thin walls that move.
        def.bullet = piece.dynamic();
        piece.twin = box.CreateBody(&def);
        piece.shape = collider.shape;
        piece.scale = node.worldScale();
        piece.size = node.size;
        piece.trigger = collider.trigger;
        piece.notePlace();

        forEachBoxShape(collider, Affine::of({}, 0, piece.scale / canvasPerWorld), bool(piece.body),
                        [&](const b2Shape& part) {
                            b2FixtureDef fixture;
                            fixture.shape = &part;
                            fixture.friction = collider.friction;
                            fixture.restitution = collider.bounce;
                            fixture.isSensor = collider.trigger;
                            b2MassData atUnitDensity;
                            part.ComputeMass(&atUnitDensity, 1);
                            // At density 1 the mass equals the area, so its inverse brings the
                            // shape to mass 1: an area of 4 gets density 0.25. Edges have no area
                            // and get 0.
                            fixture.density = atUnitDensity.mass > 1e-6f ? 1 / atUnitDensity.mass : 0;
                            piece.twin->CreateFixture(&fixture);
                        });
    }
};

Physics::Physics(Screen screen) : screen_(screen), world_(std::make_unique<World>()) {}
// Defined here because `unique_ptr` needs the complete `World` to delete it.
Physics::~Physics() = default;

// The body is looked up only this once, so it must already be on the node.
void Physics::add(Collider& collider) { world_->pieces.push_back({&collider, collider.node().find<Body>()}); }

// The collider must have been added before, as the search result is used unchecked.
void Physics::remove(const Collider& collider) {
    const auto piece = std::ranges::find(world_->pieces, &collider, &Piece::collider);
    world_->drop(*piece);
    world_->pieces.erase(piece);
}

void Physics::prepare(Piece& piece) {
    const Collider& collider = *piece.collider;
    const Node& node = collider.node();
    // Queries do not need twins, so a trigger gets one only when a dynamic body has to move it.
    if (!piece.simulated() || (collider.trigger && !piece.dynamic())) return world_->drop(piece);
    // The scale is compared with the one built from, so small changes add up until they pass 2%.
    // From (1, 1), a change to 1.01 on both axes keeps the twin and 1.03 rebuilds it.
    if (!piece.twin || piece.twinIsDynamic() != piece.dynamic() || piece.trigger != collider.trigger ||
        piece.shape != collider.shape || piece.size != node.size ||
        distance(piece.scale, node.worldScale()) > 0.02f * length(piece.scale))
        world_->build(piece);

    b2Body& twin = *piece.twin;
    if (piece.dynamic()) {
        Body& body = *piece.body;
        if (piece.movedByGame()) twin.SetTransform(toBox(node.worldPosition()), radians(node.worldRotation()));
        twin.SetGravityScale(body.gravityScale);
        // Velocities are set only where they differ, because setting one that is not zero wakes a
        // sleeping body. A rebuilt twin starts at rest and regains its speed here.
        if (body.velocity != fromBox(twin.GetLinearVelocity())) twin.SetLinearVelocity(toBox(body.velocity));
        if (body.angularVelocity != degrees(twin.GetAngularVelocity()))
            twin.SetAngularVelocity(radians(body.angularVelocity));
        // Taking the force out as it is applied limits it to one step.
        if (body.force_ != Vec2{}) twin.ApplyForceToCenter(toBox(std::exchange(body.force_, {})), true);
        piece.notePlace();
        return;
    }

    // A wall is swung to its node's place by velocity, so that it carries what lies on it.
    Vec2 shift = node.worldPosition() - fromBox(twin.GetPosition());
    // The remainder picks the shorter way round: from 350 to 10 degrees it is a turn of 20, not
    // -340.
    float turn = std::remainder(radians(node.worldRotation()) - twin.GetAngle(), 2 * pi);
    if (length(shift) > longestSweep || std::abs(turn) > longestSweep) {
        twin.SetTransform(toBox(node.worldPosition()), radians(node.worldRotation()));
        shift = {};
        turn = 0;
    }
    // Rounding leftovers would otherwise keep the wall moving and whatever rests on it awake.
    const bool still = length(shift) + std::abs(turn) < 1e-4f;
    // Dividing by the step's length makes the twin arrive at the end of this one step.
    twin.SetLinearVelocity(toBox(still ? Vec2{} : shift / physicsStepSeconds));
    twin.SetAngularVelocity(still ? 0 : turn / physicsStepSeconds);
}

void Physics::step() {
    auto& pieces = world_->pieces;
    // Walls alone need no simulating.
    if (std::ranges::none_of(pieces, &Piece::dynamic)) {
        // Twins kept here would go stale; new ones start at their nodes' current places.
        for (Piece& piece : pieces) world_->drop(piece);
        return;
    }
    for (Piece& piece : pieces) prepare(piece);
    world_->box.Step(physicsStepSeconds, 8, 3);
    for (Piece& piece : pieces) {
        if (!piece.twinIsDynamic()) continue;
        // Game code reads the result here, and the next `prepare` recognises a change by comparing
        // with it.
        piece.body->velocity = fromBox(piece.twin->GetLinearVelocity());
        piece.body->angularVelocity = degrees(piece.twin->GetAngularVelocity());
    }
    placeNodes();
}

void Physics::placeNodes() {
    for (Piece& piece : world_->pieces) {
        // Skips bodies switched off or made kinematic since the step, and nodes that game code has
        // moved, whose new place the next `prepare` hands to the twin.
        if (!piece.twinIsDynamic() || !piece.dynamic() || piece.movedByGame()) continue;
        Node& node = piece.collider->node();
        node.setWorldPosition(fromBox(piece.twin->GetPosition()));
        if (!piece.body->fixedRotation) node.setWorldRotation(degrees(piece.twin->GetAngle()));
        piece.notePlace();
    }
}

std::vector<Ref<Collider>> Physics::overlapCircle(Vec2 centre, float radius, Layers layers) const {
    std::vector<Ref<Collider>> hits;
    for (const Piece& piece : world_->pieces)
        if (piece.collider->live() && piece.collider->layer & layers && touches(*piece.collider, centre, radius))
            hits.insert(hits.begin(), piece.collider);
    // Hits were put in front one by one, so the youngest lead, and the stable sort keeps that
    // order within a depth. Pieces A, B, C with depths 1, 0, 1 come out as B, C, A.
    std::ranges::stable_sort(hits, {}, [](Ref<Collider> hit) { return hit->node().depth; });
    return hits;
}

std::optional<RayHit> Physics::rayThrough(Vec2 pixel, Layers layers) const {
    const auto hits = overlapPoint(screen_.toWorld(pixel), layers);
    if (hits.empty()) return {};
    const Node& node = hits[0]->node();
    const Rect rect = node.rect();
    const Vec2 point = node.toCanvas().inverse()(screen_.toCanvas(pixel));
    // With a low corner at -50 and a size of 100, a point at 25 gives 0.75. A shape reaching
    // beyond the rectangle can give shares outside 0 to 1, and the minimum size avoids dividing by
    // zero.
    return RayHit{hits[0], (point - rect.low()) / glm::max(rect.size(), 1e-6f)};
}

} // namespace kitchen

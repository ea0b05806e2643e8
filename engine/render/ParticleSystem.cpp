/*
 * Runs a particle effect from a shared recipe. Each update ages the particles, drops the dead, and
 * lets new ones be born at a steady rate while emission lasts. A particle's random choices are all
 * made at birth; drawing then works out its place, turn, size and colour from its age alone, so no
 * position is stored or accumulated.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleRecipe.h"

namespace engine {
namespace {

// Lifespans are divisors, both in the birth rate and in a particle's progress, so they must stay
// above zero.
constexpr float kShortestLifespan = 0.001f;

}  // namespace

// The image is looked up through the recipe, so recipe_ must stay declared before image_. Without
// a recipe both are null, and the first update removes the node.
ParticleSystem::ParticleSystem(const std::string& propertyList)
    : path_(propertyList),
      recipe_(Engine::get().graphics().particles(propertyList)),
      image_(recipe_ ? Engine::get().graphics().image(recipe_->image) : nullptr) {
    setUpdating(true);
}

bool ParticleSystem::isEmitting() const {
    // The comparison includes equality, so a duration of 0 still emits during the first update.
    return recipe_ && (recipe_->duration < 0 || elapsed_ <= recipe_->duration);
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    // Dropping the dead before emission frees their room in the same step. It also keeps the
    // progress in draw below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (isEmitting()) emit(seconds);
    elapsed_ += seconds;
    if (!isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // At this rate the particles die as fast as they are born once there are as many as allowed.
    const float perSecond = recipe_->maxParticles / std::max(recipe_->lifespan.mean, kShortestLifespan);
    // Capping the debt at the free room keeps the count within the limit and stops births from
    // piling up while it is full. With a limit of 100 and a mean lifespan of 2 seconds, 50 are due
    // per second, so a step of 0.05 owes 2.5: two are born and 0.5 carries over.
    const float room = recipe_->maxParticles - static_cast<float>(particles_.size());
    for (owed_ = std::min(owed_ + perSecond * seconds, room); owed_ >= 1; --owed_) {
        particles_.push_back(makeParticle());
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const ParticleRecipe& recipe = *recipe_;
    const float angle = recipe.angle.pick() * kRadiansPerDegree;
    // Picked once, because a recipe whose finish size has a negative mean uses this same value for
    // both ends.
    const float size = std::max(recipe.startSize.pick(), 0.f);
    Particle particle{
        .age = 0,
        .lifespan = std::max(recipe.lifespan.pick(), kShortestLifespan),
        .origin = {recipe.spread.x * random::between(-1, 1), recipe.spread.y * random::between(-1, 1)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * recipe.speed.pick(),
        .size = {size, recipe.finishSize.mean < 0 ? size : std::max(recipe.finishSize.pick(), 0.f)},
        .rotation = {recipe.startRotation.pick(), recipe.finishRotation.pick()},
    };
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {std::clamp(recipe.startColor[i].pick(), 0.f, 1.f),
                             std::clamp(recipe.finishColor[i].pick(), 0.f, 1.f)};
    }
    return particle;
}

void ParticleSystem::draw(DrawList& list, const Transform& toScene) {
    if (!image_) return;
    const Size pixels = image_->size();
    // Maps the image's pixels to a square from -0.5 to 0.5, so that a particle turns about its
    // middle and is as wide as it is high, whatever the image's proportions.
    const Transform toUnitSquare{1 / pixels.width, 0, 0, 1 / pixels.height, -0.5f, -0.5f};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.lifespan;
        // Motion under constant acceleration: with velocity 10, gravity -4 and age 2 along one
        // axis, (10 - 4 * 1) * 2 = 12.
        const Vec2 place =
            particle.origin + (particle.velocity + recipe_->gravity * (particle.age / 2)) * particle.age;
        const float turn = particle.rotation.at(progress) * kRadiansPerDegree;
        // The image's horizontal edge, turned clockwise for positive angles and as long as the
        // particle's size. The transform below uses its perpendicular as the other edge.
        const Vec2 side = Vec2{std::cos(turn), -std::sin(turn)} * particle.size.at(progress);
        const auto channel = [&](std::size_t i) {
            // Both ends were clamped to 0 to 1 at birth, so the product fits a byte.
            return static_cast<std::uint8_t>(255 * particle.color[i].at(progress));
        };
        list.addImage(*image_,
                      toScene * Transform{side.x, side.y, -side.y, side.x, place.x, place.y} * toUnitSquare,
                      {channel(0), channel(1), channel(2), channel(3)},
                      recipe_->additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine

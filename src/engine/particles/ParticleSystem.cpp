/*
 * Moves the particles of each enabled system once a frame and builds the camera-facing squares
 * that show them. Systems enter a shared list when enabled and leave it when disabled, and
 * Simulate advances those on it. A renderer keeps no particles: it reads the system on its own
 * object and rebuilds its whole mesh, once a frame in the layout phase and again when a camera is
 * about to draw. Emission, ageing and removal all happen in Advance, while scripts can also emit,
 * read or replace particles directly.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Random.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegreesToRadians = 0.017453292f;

// Holds plain pointers, which stay valid because OnDisable takes a system out. Each system's
// m_placeInAll is its index here.
struct State {
    std::vector<ParticleSystem*> running;
};

void Simulate() {
    const float delta = Clock::Delta();
    auto& running = Forever<State>().running;
    for (size_t i = 0; i < running.size(); ++i) running[i]->Advance(delta);
}

/// After the routines and animations of a frame, which may move the emitters.
const FrameLoop::System kSimulate(Phase::Animation, "particles", &Simulate, 10);

}  // namespace

void ParticleSystem::OnWake() {
    m_particles.reserve(m_maxParticles);
}

// An effect is replayed by hiding and showing its object, so each start is a fresh one.
void ParticleSystem::OnEnable() {
    auto& running = Forever<State>().running;
    // Read before the push, so it is the index the new entry gets.
    m_placeInAll = running.size();
    running.push_back(this);
    if (!playOnWake) return;
    // Stop comes first because Play rewinds the time only when the system is neither playing nor
    // paused.
    Stop(true);
    Play();
}

// Removes in constant time by moving the last entry into the gap and telling it its new index.
// Disabling A in [A, B, C] leaves [C, B] with C at 0. For the last entry itself the moves change
// nothing and only the pop counts.
void ParticleSystem::OnDisable() {
    auto& running = Forever<State>().running;
    running.back()->m_placeInAll = m_placeInAll;
    running[m_placeInAll] = running.back();
    running.pop_back();
}

// A negative count becomes 0. Lowering the limit drops the particles at the end of the list at
// once.
void ParticleSystem::SetMaxParticles(int count) {
    m_maxParticles = std::max(count, 0);
    if (m_particles.size() > static_cast<size_t>(m_maxParticles)) m_particles.resize(m_maxParticles);
    m_particles.reserve(m_maxParticles);
}

void ParticleSystem::Play() {
    // Resuming from a pause keeps the place in the cycle, and calling Play while playing changes
    // nothing.
    if (!m_isPlaying && !m_isPaused) m_time = 0;
    m_isPlaying = true;
    m_isPaused = false;
}

void ParticleSystem::Stop(bool clear) {
    m_isPlaying = m_isPaused = false;
    // The fraction owed is dropped, so the next start does not emit early. Without `clear`, the
    // live particles go on moving until they expire.
    m_owed = 0;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    // A paused system still counts as playing; a stopped one cannot be paused.
    if (m_isPlaying) m_isPaused = true;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

// Works whether or not the system plays. What does not fit under the limit is dropped and not made
// up later.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && m_particles.size() < static_cast<size_t>(m_maxParticles); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A direction within the cone about +z, evenly round it.
    const float tilt = Random::Between(0, coneAngle) * kDegreesToRadians;
    const float around = Random::Between(0, 360) * kDegreesToRadians;
    // Spherical coordinates about +z, giving a unit vector: a tilt of 0 is straight ahead whatever
    // the turn around the axis.
    Vector3 direction{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
    Vector3 position{};
    // World particles take the object's pose once, here. Local ones start at the origin and follow
    // the object, as the mesh is in its space.
    if (simulationSpace == ParticleSpace::World) {
        position = GetTransform()->Position();
        direction = GetTransform()->Rotation() * direction;
    }
    m_particles.push_back({position, direction * startSpeed, startRotation, startSize, startLifetime,
                           startLifetime, startColor});
}

// A pause freezes everything, whereas a stopped system still ages and moves what it has and only
// skips the emission further down.
void ParticleSystem::Advance(float seconds) {
    if (m_isPaused) return;
    seconds *= simulationSpeed;
    const Vector3 fall = Vector3{0, -gravityModifier * kGravity, 0} * seconds;
    for (size_t i = 0; i < m_particles.size();) {
        Particle& particle = m_particles[i];
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0) {
            // The last particle fills the gap, so the index must not move on: the one just brought
            // in has yet to be advanced. The order of particles is therefore not kept.
            particle = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        particle.velocity = particle.velocity + fall;
        particle.position = particle.position + particle.velocity * seconds;
        ++i;
    }
    if (!m_isPlaying) return;
    m_time += seconds;
    // A duration of 0 or less never ends the cycle, and keeps fmod from dividing by zero.
    if (m_time >= duration && duration > 0) {
        if (!loop) {
            m_isPlaying = false;
            return;
        }
        // Keeps the time beyond the end, even over several cycles: 12 seconds with a duration of 5
        // becomes 2.
        m_time = std::fmod(m_time, duration);
    }
    // Carries fractions between frames, so the rate holds at any frame time. At 10 a second and
    // steps of 0.25, the first owes 2.5 and emits 2, and the next owes 3 and emits 3.
    m_owed += emissionRate * seconds;
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    Emit(due);
}

// The vector is never shortened, so entries past the returned count are not live particles.
int ParticleSystem::GetParticles(std::vector<Particle>& particles) const {
    if (particles.size() < m_particles.size()) particles.resize(m_particles.size());
    std::ranges::copy(m_particles, particles.begin());
    return ParticleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // The smallest of the three wins: asking for 10 from a vector of 4 takes 4.
    const size_t taken = std::min({count < 0 ? particles.size() : static_cast<size_t>(count),
                                   particles.size(), static_cast<size_t>(m_maxParticles)});
    m_particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(taken));
}

ParticleSystemRenderer::ParticleSystemRenderer() : m_mesh(Make<Mesh>()) {}

void ParticleSystemRenderer::OnWake() {
    if (SharedMaterials().empty()) SetSharedMaterial(Make<Material>(Shader::Find("Particles/Alpha Blended")));
    OnAboutToBeDrawn();
}

// Not in OnDestroy, which a renderer that never woke does not get.
ParticleSystemRenderer::~ParticleSystemRenderer() {
    DestroyNow(m_mesh);
}

/// Each particle is a square facing the camera that draws, or the main camera while none does, turned
/// by its rotation. The mesh is in the object's space.
void ParticleSystemRenderer::OnAboutToBeDrawn() {
    // Without a system the span is empty, and the arrays below shrink to nothing, which empties
    // the mesh.
    const Ref<ParticleSystem> system = Owner()->Get<ParticleSystem>();
    const std::span<const Particle> particles = system ? system->Particles() : std::span<const Particle>();
    Ref<Camera> camera = Camera::Current();
    if (!camera) camera = Camera::Main();
    const Matrix4 toLocal = GetTransform()->WorldToLocal();
    const Quaternion facing = camera ? camera->GetTransform()->Rotation() : GetTransform()->Rotation();
    // The camera's axes are brought into the object's space because drawing applies the object's
    // pose again. Otherwise the squares would turn with the object.
    const Vector3 right = toLocal.MapVector(facing * Vector3::Right),
                  up = toLocal.MapVector(facing * Vector3::Up);
    const bool isWorld = system && system->simulationSpace == ParticleSpace::World;

    const size_t count = particles.size();
    // The arrays are members so that their memory is reused from frame to frame.
    m_positions.resize(count * 4);
    m_uvs.resize(count * 4);
    m_colors.resize(count * 4);
    m_indices.resize(count * 6);
    constexpr Vector2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (size_t i = 0; i < count; ++i) {
        const Particle& particle = particles[i];
        const Vector3 centre = isWorld ? toLocal.MapPoint(particle.position) : particle.position;
        const float cosine = std::cos(particle.rotation), sine = std::sin(particle.rotation);
        // The share of life left, from 1 at birth to 0. A lifetime of 0 would divide by zero, so
        // it counts as spent.
        const float age =
            particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0;
        for (size_t corner = 0; corner < 4; ++corner) {
            const Vector2 c = kCorners[corner] * particle.startSize;
            const Vector2 turned{c.x * cosine - c.y * sine, c.x * sine + c.y * cosine};
            m_positions[i * 4 + corner] = centre + right * turned.x + up * turned.y;
            // Taken from the unturned corner, so the texture rotates with the square.
            m_uvs[i * 4 + corner] = kCorners[corner] + Vector2{0.5f, 0.5f};
            // Full alpha until the last quarter of life, then a linear fade: with 1 of 5 seconds
            // left, 0.2 * 4 gives 0.8.
            m_colors[i * 4 + corner] =
                particle.startColor.WithAlpha(particle.startColor.a * std::min(1.0f, age * 4));
        }
        const auto first = static_cast<std::uint32_t>(i * 4);
        // Two triangles sharing the diagonal from corner 0 to corner 2. Particle 2 starts at
        // vertex 8 and gets 8, 10, 9 and 8, 11, 10.
        const std::uint32_t quad[] = {first, first + 2, first + 1, first, first + 3, first + 2};
        std::ranges::copy(quad, m_indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    m_mesh->SetPositions(m_positions);
    m_mesh->SetUvs(m_uvs);
    m_mesh->SetColors(m_colors);
    m_mesh->SetIndices(m_indices);
}

/// The mesh follows the particles before the cameras cull, and again for each camera as it draws.
void UpdateParticleMeshes() {
    for (Renderer* renderer : Renderer::All()) {
        if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(renderer)) particles->OnAboutToBeDrawn();
    }
}

namespace {
const FrameLoop::System kMeshes(Phase::Layout, "particle meshes", &UpdateParticleMeshes, 100);
}  // namespace

void Particle::Describe(Type<Particle>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, position, velocity, rotation, startSize, startLifetime, remainingLifetime,
                   startColor);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    VANTOR_MEMBERS(type, duration, loop, playOnWake, startLifetime, startSpeed, startSize, startRotation,
                   startColor, gravityModifier, simulationSpeed, emissionRate, coneAngle, simulationSpace,
                   Play, Pause, Clear, Emit, GetParticles, SetParticles);
    // Bound by hand so that the default of `clear` reaches scripts too.
    type.Member("Stop", &ParticleSystem::Stop, "clear = false");
    VANTOR_STORED_PROPERTIES(type, MaxParticles);
    VANTOR_PROPERTIES(type, StartRotationMultiplier);
    VANTOR_GETTERS(type, IsPlaying, IsPaused, IsAlive, ParticleCount, Time);
}

void ParticleSystemRenderer::Describe(Type<ParticleSystemRenderer>& type) {
    type.Base<Renderer>();
}

VANTOR_TYPE(Particle);
VANTOR_TYPE(ParticleSystem);
VANTOR_TYPE(ParticleSystemRenderer);
VANTOR_ENUM(ParticleSpace, Local, World);

}  // namespace vantor

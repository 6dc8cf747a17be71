#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/PolygonCollider3d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "rally/Geometry.h"

namespace brisken {

// Watches the shuttle and a stage's objects frame by frame during random play, and counts each step that goes through
// the desk, the net, a polygon collider or (when asked) a fixed box.
class PassThroughWatch {
public:
    bool watchesCloneBall = false;  // the shuttle's copy, on a stage that splits it
    bool watchesBoxWalls = false;   // the stage's fixed boxes, beside its polygon colliders
    // Bodies of a stage's own script, beside its objects.
    std::function<void(std::vector<std::pair<Node, bool>>&)> moreBodies;

    void Reset() {
        last.clear();
        faces.clear();
        walls.clear();
        for (const auto& polygon : FindAllByType<PolygonCollider3d>()) {
            const SharedMesh mesh = polygon->GetMesh();
            if (!mesh) continue;
            for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                std::array<Vec3, 3> corner;
                for (int k = 0; k < 3; ++k)
                    corner[k] = polygon->node.ToWorld(mesh->vertices[mesh->indices[i + k]].position);
                faces.push_back(corner);
            }
        }
        if (!watchesBoxWalls) return;
        for (const auto& box : ChallengeStageManager::Instance()->GetStage()->node.GetAllInChildren<BoxCollider>()) {
            const Ref<RigidBody> body = box->Body();
            if (!box->isTrigger && (!body || body->isKinematic)) walls.push_back(box);
        }
    }

    void Watch() {
        std::vector<std::pair<Node, bool>> bodies;  // and whether it may pass through things now
        const auto ball = ChallengePlayerManager::Instance()->GetBall();
        bodies.emplace_back(ball->node, ball->collider->isTrigger);
        if (watchesCloneBall && ball->GetCloneBall()) bodies.emplace_back(ball->GetCloneBall(), false);
        for (const auto& obj : ChallengeStageManager::Instance()->GetStage()->objList)
            bodies.emplace_back(obj->node, false);
        if (moreBodies) moreBodies(bodies);
        for (const auto& watched : bodies) {
            // Named, not bound: a lambda below captures it.
            const Node& body = watched.first;
            const bool isGhost = watched.second;
            const Vec3 now = body.Position();
            auto found = std::ranges::find_if(last, [body](const auto& entry) { return entry.first == body; });
            if (found == last.end()) {
                last.emplace_back(body, now);
                continue;
            }
            // A longer step is the shuttle set up for the next serve.
            constexpr float TELEPORT = 1;
            const Vec3 before = found->second;
            found->second = now;
            if (isGhost || math::Length(now - before) >= TELEPORT) continue;
            if (InDesk(now - geometry::FIELD_ORIGIN) && !InDesk(before - geometry::FIELD_ORIGIN))
                Report(throughDesk, "the desk", body, before, now);
            if (CrossesNet(before - geometry::FIELD_ORIGIN, now - geometry::FIELD_ORIGIN))
                Report(throughNet, "the net", body, before, now);
            for (const auto& face : faces) {
                if (Crosses(before, now, face)) Report(throughWall, "a polygon collider", body, before, now);
            }
            for (const auto& wall : walls) {
                if (wall && GoesThrough(before, now, wall->WorldVolume()))
                    Report(throughWall, "a wall", body, before, now);
            }
        }
    }

    int throughDesk = 0, throughWall = 0, throughNet = 0;

private:
    static void Report(int& count, const char* what, Node body, Vec3 from, Vec3 to) {
        ++count;
        from -= geometry::FIELD_ORIGIN;
        to -= geometry::FIELD_ORIGIN;
        std::printf("%s went through %s: from %.2f %.2f %.2f to %.2f %.2f %.2f\n", body.Name().c_str(), what, from.x,
                    from.y, from.z, to.x, to.y, to.z);
    }
    static bool InDesk(Vec3 p) {
        constexpr float EDGE = 0.05f;
        return std::abs(p.x) < 2 - EDGE && std::abs(p.z) < 4 - EDGE && p.y < geometry::SURFACE_HEIGHT - 0.05f &&
               p.y > geometry::SURFACE_HEIGHT - 1;
    }
    // Between the top of the trigger below it and the top of the net, inside its posts.
    static bool CrossesNet(Vec3 from, Vec3 to) {
        if ((from.z < 0) == (to.z < 0) || from.z == to.z) return false;
        const Vec3 at = math::Lerp(from, to, from.z / (from.z - to.z));
        return std::abs(at.x) < geometry::COURT_WIDTH / 2 && at.y > 7.5f && at.y < geometry::NET_TOP - 0.1f;
    }
    static bool Crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& t) {
        const Vec3 way = to - from;
        const Vec3 e1 = t[1] - t[0], e2 = t[2] - t[0];
        const Vec3 p = math::Cross(way, e2);
        const float det = math::Dot(e1, p);
        if (std::abs(det) < 1e-9f) return false;
        const Vec3 s = from - t[0];
        const float u = math::Dot(s, p) / det;
        const Vec3 q = math::Cross(s, e1);
        const float v = math::Dot(way, q) / det;
        const float along = math::Dot(e2, q) / det;
        return u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 1;
    }
    // The step's way crosses the box's middle across its thinnest side, within its face: it has gone through.
    static bool GoesThrough(Vec3 from, Vec3 to, const Volume& box) {
        const Quat undo = math::Inverse(box.rotation);
        const Vec3 a = undo * (from - box.center), b = undo * (to - box.center);
        int thin = 0;
        for (int axis = 1; axis < 3; ++axis) thin = box.core[axis] < box.core[thin] ? axis : thin;
        if ((a[thin] < 0) == (b[thin] < 0) || a[thin] == b[thin]) return false;
        const Vec3 at = math::Lerp(a, b, a[thin] / (a[thin] - b[thin]));
        for (int axis = 0; axis < 3; ++axis) {
            if (axis != thin && std::abs(at[axis]) > box.core[axis]) return false;
        }
        return true;
    }

    std::vector<std::pair<Node, Vec3>> last;
    std::vector<std::array<Vec3, 3>> faces;
    std::vector<Ref<BoxCollider>> walls;
};

}  // namespace brisken

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pathfinding/PathFinder.h"
#include "support/PhysicsTest.h"

namespace testsupport {

// A path finder with one 10 x 10 graph "Real" whose node (x, y) is centred on (x, y) and whose
// nodes walls (radius 0.4 colliders on the "Wall" layer) block.
class PathFixture : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        finder = platform::GameObject::Create("Pathfinding")->AddComponent<platform::PathFinder>();
        real = AddGraph("Real", platform::LayerMask::GetMask("Wall"));
    }

    platform::GridGraph* AddGraph(const std::string& name, int mask) {
        platform::GridGraph* graph = finder->AddGridGraph(name);
        graph->SetCenter({4.5f, 4.5f});
        graph->SetDimensions(10, 10, 1.0f);
        graph->Collision().mask = mask;
        return graph;
    }

    static platform::CircleCollider2D* Wall(int x, int y, int layer = kWall) {
        return Circle("wall", {static_cast<float>(x), static_cast<float>(y)}, 0.4f, layer);
    }

    // Starts a request and keeps its answer in answers (in answer order).
    std::shared_ptr<platform::Path> Request(platform::Vector2 from, std::vector<platform::Vector2> to,
                                            platform::GraphMask graphs = platform::GraphMask::Everything()) {
        platform::PathRequest request;
        request.start = from;
        request.targets = std::move(to);
        request.graphMask = graphs;
        request.callback = [this](const std::shared_ptr<platform::Path>& path) { answers.push_back(path); };
        return finder->StartPath(std::move(request));
    }

    platform::PathFinder* finder = nullptr;
    platform::GridGraph* real = nullptr;
    std::vector<std::shared_ptr<platform::Path>> answers;
};

}  // namespace testsupport

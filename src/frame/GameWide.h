#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A value for a static member that must not outlive the running game: it is kept on an object, so the next game in
// the same process starts from the default.
template <class T>
class GameWide {
public:
    T Get() const { return holder ? holder->value : T{}; }

    void Set(T value) {
        if (value == Get()) return;
        if (!holder) {
            const Node keeper = Node::Create("GameWide");
            keeper.KeepAcrossLoads();
            holder = keeper.Add<Holder>();
        }
        holder->value = std::move(value);
    }

private:
    struct Holder : Component {
        T value{};
    };

    Ref<Holder> holder;
};

}  // namespace brisken

#pragma once

#include <cassert>

namespace brisken {

// Base of the objects that exist once while an Engine runs. Their owner decides when they live; everyone else
// reaches them through Get(), so no state outlasts its owner.
template <class T>
class Service {
public:
    static T& Get() {
        assert(current);
        return *static_cast<T*>(current);
    }
    static bool Exists() { return current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        assert(!current);
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace brisken

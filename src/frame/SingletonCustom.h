#pragma once

#include <typeinfo>

#include "frame/BehaviourBase.h"

namespace brisken {

namespace detail {
void LogMissingSingleton(const std::type_info& type);
}

// Base of the managers that exist once. A subclass hooks its enabled step through Resume.
template <class T>
class SingletonCustom : public BehaviourBase {
public:
    // Found among the active objects on first use, and kept until it is destroyed. Empty when there is none.
    static Ref<T> Instance() {
        if (!Exists()) detail::LogMissingSingleton(typeid(T));
        return instance;
    }
    static bool Exists() {
        if (!instance) instance = FindByType<T>();
        return static_cast<bool>(instance);
    }

    // A second copy destroys its own object.
    bool CheckInstance() {
        if (Instance().Get() == this) return true;
        node.Destroy();
        return false;
    }

    void OnEnable() override {
        CheckInstance();
        Resume();
    }

protected:
    virtual void Resume() {}

private:
    static inline Ref<T> instance;
};

}  // namespace brisken

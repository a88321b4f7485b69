// The one instance of a component type in the process:
//     static inline engine::Instance<KR_GameManager> instance;
// A weak handle (null once its object is destroyed or its world ends) that joins the process
// state, so a new run starts with it null. The component sets it when it wakes
// (`instance = this;`) and reads it like any handle (`instance->NextWorking()`). Static
// storage only: it joins the process state for good.
#pragma once

#include <cstddef>

#include "engine/core/process_state.h"
#include "engine/core/ref.h"

namespace engine {

template <typename T>
class Instance : public Ref<T> {
public:
    Instance() : joined_([this] { set(nullptr); }) {}
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Instance& operator=(T* target) { return set(target); }
    Instance& operator=(const Ref<T>& target) { return set(target); }
    Instance& operator=(std::nullptr_t) { return set(nullptr); }

private:
    Instance& set(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }

    ProcessState joined_;
};

}  // namespace engine

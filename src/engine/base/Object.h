// Counted objects, and the two ways to refer to one: Ptr keeps it alive, Weak notices its death.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ptr;
template <class T>
class Weak;

/// Dies at once when its last Ptr goes. Made by make<T>(), and used on the GL thread only.
class Object {
public:
    Object() { ++s_liveCount; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { --s_liveCount; }

    static size_t liveCount() { return s_liveCount; }

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ptr<T> make(Args&&... args);

    void retain() const { ++m_references; }
    void release() const;
    const std::shared_ptr<const Object*>& handle() const;

    // The first reference is make()'s, so a constructor can hand out Ptrs to its own object.
    mutable int m_references = 1;
    mutable std::shared_ptr<const Object*> m_handle;
    static inline size_t s_liveCount = 0;
};

/// An owning reference. T may be incomplete wherever a Ptr is only copied or destroyed, which keeps headers light.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : Ptr(object, object) {}
    Ptr(const Ptr& other) : Ptr(other.m_pointer, other.m_object) {}
    Ptr(Ptr&& other) noexcept { swap(other); }
    template <class U>
    Ptr(const Ptr<U>& other) requires std::convertible_to<U*, T*> : Ptr(other.m_pointer, other.m_object) {}
    ~Ptr() {
        if (m_object)
            m_object->release();
    }

    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    bool operator==(const Ptr& other) const { return m_pointer == other.m_pointer; }
    bool operator==(const T* other) const { return m_pointer == other; }

private:
    template <class U>
    friend class Ptr;
    template <class U>
    friend class Weak;

    Ptr(T* pointer, const Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object)
            m_object->retain();
    }
    void swap(Ptr& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// Reads as null from the moment its object starts to die.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_pointer(object), m_handle(object ? object->Object::handle() : nullptr) {}
    template <class U>
    Weak(const Ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return m_handle && *m_handle ? m_pointer : nullptr; }
    Ptr<T> lock() const { return get() ? Ptr<T>(m_pointer, *m_handle) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<const Object*> m_handle;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    Ptr<T> object(new T(std::forward<Args>(args)...));
    --object->Object::m_references;
    return object;
}

} // namespace engine

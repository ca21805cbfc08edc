#include "engine/base/Object.h"

namespace engine {

namespace {
// A dying object's count: a Ptr that its destructor takes and drops cannot bring that back to zero.
constexpr int kDying = 1 << 30;
} // namespace

void Object::release() const {
    if (--m_references > 0)
        return;
    m_references = kDying;
    if (m_handle)
        *m_handle = nullptr;
    delete this;
}

const std::shared_ptr<const Object*>& Object::handle() const {
    if (!m_handle)
        m_handle = std::make_shared<const Object*>(m_references < kDying ? this : nullptr);
    return m_handle;
}

} // namespace engine

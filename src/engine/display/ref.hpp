#pragma once
#include <memory>

namespace engine {

/// A handle to a display object that may be absent: it is empty from the moment the object
/// (or a group holding it) is removed, whoever else still points at it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const std::shared_ptr<T>& p) : p_(p) {}  // NOLINT: handles convert from new objects

  /// The object, or null when it is absent.
  T* get() const {
    auto s = p_.lock();
    return s && !s->removed() ? s.get() : nullptr;
  }
  std::shared_ptr<T> lock() const { return get() ? p_.lock() : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  void reset() { p_.reset(); }

 private:
  std::weak_ptr<T> p_;
};

}  // namespace engine

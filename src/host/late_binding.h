// Late binding: a name that a module's `ini` binds to another module's
// function.  Until it is bound, a call fails with a name error that names it.
#pragma once

#include <string>
#include <utility>

#include "host/errors.h"

namespace host {

template <typename Signature>
class LateFn;

template <typename R, typename... Args>
class LateFn<R(Args...)> {
 public:
  using Fn = R (*)(Args...);

  constexpr explicit LateFn(const char* name) : name_(name) {}

  void Bind(Fn fn) { fn_ = fn; }
  bool bound() const { return fn_ != nullptr; }
  Fn get() const { return fn_; }
  const char* name() const { return name_; }

  R operator()(Args... args) const {
    if (fn_ == nullptr) throw NameError(std::string("name '") + name_ + "' is not defined");
    return fn_(std::forward<Args>(args)...);
  }

 private:
  const char* name_;
  Fn fn_ = nullptr;
};

}  // namespace host

// A replaced window procedure. Hook puts a procedure of ours on a window and
// keeps the one it replaces in the variable given; Unhook undoes exactly that:
// the kept procedure goes back, the hook's state on the window is removed and
// the owner that the procedure reaches its program through is let go.
#pragma once

#include <cstdint>

#include "platform/system_port.h"

namespace kestrova {

template <typename Owner>
class WindowHook {
 public:
  explicit WindowHook(std::intptr_t& kept) : kept_(kept) {}
  WindowHook(const WindowHook&) = delete;
  WindowHook& operator=(const WindowHook&) = delete;

  void Hook(Owner& owner, SystemPort& system, Hwnd hwnd, WindowProc proc) {
    owner_ = &owner;
    system_ = &system;
    kept_ = system.HookWindowProc(hwnd, proc);
  }

  // Without a kept procedure there is nothing to put back: a procedure of 0
  // would leave the window unable to take any message.
  void Unhook(Hwnd hwnd) {
    if (system_ != nullptr && kept_ != 0) system_->UnhookWindowProc(hwnd, kept_);
    Forget();
  }

  // The owner goes away with its window still hooked: the procedure reaches
  // nothing of it any more.
  void Forget() {
    owner_ = nullptr;
    system_ = nullptr;
  }

  // Null before Hook and after Unhook.
  Owner* owner() const { return owner_; }
  SystemPort* system() const { return system_; }

 private:
  std::intptr_t& kept_;
  Owner* owner_ = nullptr;
  SystemPort* system_ = nullptr;
};

}  // namespace kestrova

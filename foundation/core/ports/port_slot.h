// One program-wide slot for a port: a headless default that a GUI or a test
// can replace, and put back.
#pragma once

namespace vlm {

template <class Port>
class PortSlot {
 public:
  explicit PortSlot(Port& fallback) : fallback_(fallback) {}
  Port& get() const {
    if (Port* own = ThreadPort()) return *own;
    return current_ ? *current_ : fallback_;
  }
  // nullptr restores the headless default; returns what was installed before.
  Port* set(Port* port) {
    Port* previous = current_;
    current_ = port;
    return previous;
  }
  // A port for the calling thread alone, ahead of the program-wide one: a
  // worker thread keeps what it tells instead of reaching the window.
  static Port*& ThreadPort() {
    thread_local Port* port = nullptr;
    return port;
  }

 private:
  Port& fallback_;
  Port* current_ = nullptr;
};

// The program's one slot of a port, with Default as its headless fallback.
template <class Port, class Default = Port>
PortSlot<Port>& SlotWithDefault() {
  static Default fallback;
  static PortSlot<Port> slot(fallback);
  return slot;
}

// Installs a port for the lifetime of a scope (tests, nested dialogs).
template <class Port>
class ScopedPort {
 public:
  ScopedPort(Port* (*setter)(Port*), Port& port) : setter_(setter), previous_(setter(&port)) {}
  ~ScopedPort() { setter_(previous_); }
  ScopedPort(const ScopedPort&) = delete;
  ScopedPort& operator=(const ScopedPort&) = delete;

 private:
  Port* (*setter_)(Port*);
  Port* previous_;
};

}  // namespace vlm

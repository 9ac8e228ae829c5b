#pragma once
// A window logic's handler as the event of a part runs it. A handler that returns nothing may
// throw: its failure is reported (RunGuarded) and goes no further into the toolkit. A handler that
// answers the toolkit (a close query, a hit test) is asked as it is.

#include <functional>

#include "app/ErrorReport.h"

namespace zelvo {

template <class Form>
std::function<void()> EventHandler(Form* form, void (Form::*handler)()) {
  return [form, handler] { RunGuarded([&] { (form->*handler)(); }); };
}

template <class Form, class R, class... A>
std::function<R(A...)> EventHandler(Form* form, R (Form::*handler)(A...)) {
  return [form, handler](A... args) { return (form->*handler)(args...); };
}

template <class Form, class R, class... A>
std::function<R(A...)> EventHandler(Form* form, R (Form::*handler)(A...) const) {
  return [form, handler](A... args) { return (form->*handler)(args...); };
}

}  // namespace zelvo

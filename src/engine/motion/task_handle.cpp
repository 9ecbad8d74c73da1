/*
 * Forwards a handle's query and stop to the process-wide scheduler.
 */
#include "engine/motion/task_handle.hpp"

#include "engine/motion/task_scheduler.hpp"

namespace pf {

bool TaskHandle::IsRunning() const { return Tasks().IsRunning(*this); }
void TaskHandle::Stop() const { Tasks().Stop(*this); }

}  // namespace pf

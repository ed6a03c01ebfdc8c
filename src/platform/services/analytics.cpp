#include "platform/services/analytics.h"

#include "platform/base/per_run.h"

namespace Analytics {
namespace {
struct Feed {
    Event<const std::string&> sent;
};
}  // namespace

void Send(const std::string& name) { OnSent().Raise(name); }
Event<const std::string&>& OnSent() { return PerRun<Feed>().sent; }

}  // namespace Analytics

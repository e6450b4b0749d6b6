#include "net/transport/NetIo.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace WukGame {
namespace {

struct IoState {
    boost::asio::io_context context;
    // Keeps the context from stopping when no operation is pending, so a later poll still runs.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{context.get_executor()};
};

IoState& State() {
    static IoState state;
    return state;
}

}  // namespace

boost::asio::io_context& NetIo::Context() { return State().context; }

void NetIo::Poll() { State().context.poll(); }

}  // namespace WukGame

#include "ComputerSeats.h"

#include "Decisions.h"

#include <QEventLoop>
#include <QMetaObject>

#include <exception>
#include <stdexcept>
#include <thread>

namespace vakora::ui {

ComputerSeats::ComputerSeats(Decisions& decisions) : decisions_(decisions)
{
    for (int p = 1; p <= MaxPlayers; ++p) {
        players_[p] = std::make_unique<ComputerPlayer>(static_cast<unsigned>(p),
                                                       [this](const LookaheadSeat::Work& work) { Think(work); });
    }
}

void ComputerSeats::SetLevels(const Indexed<ComputerLevel, 1, MaxPlayers>& levels)
{
    // A policy made anew in the middle of its own decision would be gone
    // under the rules' feet.
    if (decisions_.Running())
        throw std::logic_error("computer levels changed during a decision");
    for (int p = 1; p <= MaxPlayers; ++p)
        players_[p]->SetLevel(levels[p]);
}

void ComputerSeats::Think(const LookaheadSeat::Work& work)
{
    std::exception_ptr failed;
    const std::stop_token stop = decisions_.StopToken();
    // A dropped decision stops the work, which then ends the loop itself;
    // quitting the program ends the loop sooner. The work is awaited either way.
    decisions_.During(
        [&] {
            QEventLoop loop;
            std::thread worker([&] {
                try {
                    work(stop);
                } catch (...) {
                    failed = std::current_exception();
                }
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            });
            loop.exec();
            worker.join();
        },
        {});
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace vakora::ui

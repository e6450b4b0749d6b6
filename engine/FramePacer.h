#pragma once

namespace Engine {

// When the main loop's next frame is due. Frames are kept on a fixed schedule (start + n / rate),
// not on "one period after the last frame began": the latter adds every sleep's overshoot and every
// late frame to the run's length. A frame late by a little is caught up by the following ones; after
// a long hitch (a load, a pause) the schedule starts again from now, with no burst of frames.
class FramePacer {
public:
    static constexpr double kMaxLagSeconds = 0.25;

    // Starts the schedule: the next frame is due now.
    void Restart(double now) { m_due = now; }

    // Call after a frame ran; the seconds to wait before the next one (0 when it is already due).
    double AfterFrame(double now, double period) {
        m_due += period;
        if (now - m_due > kMaxLagSeconds) m_due = now;
        return m_due > now ? m_due - now : 0.0;
    }

    double due() const { return m_due; }

private:
    double m_due = 0;
};

}  // namespace Engine

// Playing the selection with its fades, speed, volume, levelling and direction.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var options = W.options;
    var playback = W.playback;
    var clamp = W.clamp;

    var REPORT_INTERVAL_MS = 100;

    // Gain of the fades at h seconds into the selection as heard, of length seconds.
    function fadeGain(h, length) {
        var gain = 1;
        if (options.fadeIn.on && options.fadeIn.seconds > 0)
            gain = Math.min(gain, h / options.fadeIn.seconds);
        if (options.fadeOut.on && options.fadeOut.seconds > 0)
            gain = Math.min(gain, (length - h) / options.fadeOut.seconds);
        return clamp(gain, 0, 1);
    }

    function scheduleFades(param, now, h0, length, rate) {
        var points = [h0, length];
        var fadeIn = options.fadeIn.on ? options.fadeIn.seconds : 0;
        var fadeOut = options.fadeOut.on ? options.fadeOut.seconds : 0;
        if (fadeIn > 0)
            points.push(fadeIn);
        if (fadeOut > 0)
            points.push(length - fadeOut);
        if (fadeIn > 0 && fadeOut > 0)
            points.push(length * fadeIn / (fadeIn + fadeOut));
        points = points.filter(function (h) { return h >= h0 && h <= length; })
            .sort(function (a, b) { return a - b; });
        param.setValueAtTime(fadeGain(h0, length), now);
        points.forEach(function (h) {
            if (h > h0)
                param.linearRampToValueAtTime(fadeGain(h, length), now + (h - h0) / rate);
        });
    }

    function volumeGain() {
        return (clamp(options.volume, -100, 100) + 100) / 100;
    }

    function currentPosition() {
        if (!playback.source)
            return W.position;
        var elapsed = (audio.context.currentTime - playback.startedAt) * playback.rate;
        var p = playback.reverse ? playback.startPosition - elapsed : playback.startPosition + elapsed;
        return clamp(p, selection.left, selection.right);
    }

    function stopSource() {
        if (!playback.source)
            return;
        W.position = currentPosition();
        var source = playback.source;
        playback.source = null;
        source.onended = null;
        try {
            source.stop();
        } catch (e) {
            // never started
        }
        playback.nodes.forEach(function (node) { node.disconnect(); });
        playback.nodes = [];
        playback.volumeNode = null;
    }

    // Plays the selection from the current position in the heard direction, looping at its end
    // until told to stop.
    function startSource() {
        var length = selection.right - selection.left;
        if (!audio.buffer || length <= 0)
            return;
        var context = W.ensureContext();
        if (context.state === 'suspended')
            context.resume();
        var reverse = options.reverse;
        var p = W.position;
        if (reverse && (p <= selection.left + 0.001 || p > selection.right))
            p = selection.right;
        if (!reverse && (p < selection.left || p >= selection.right - 0.001))
            p = selection.left;

        var source = context.createBufferSource();
        source.buffer = reverse ? W.reversedBuffer() : audio.buffer;
        source.playbackRate.value = options.speed;

        var now = context.currentTime;
        var fade = context.createGain();
        scheduleFades(fade.gain, now, reverse ? selection.right - p : p - selection.left, length, options.speed);
        var volume = context.createGain();
        volume.gain.value = volumeGain();
        source.connect(fade);
        fade.connect(volume);
        var nodes = [source, fade, volume];
        var last = volume;
        if (options.leveling) {
            // Bring the selection towards a common loudness, with a limiter against the peaks.
            var makeup = context.createGain();
            makeup.gain.value = audio.rms > 0 ? clamp(0.2 / audio.rms, 0.25, 4) : 1;
            var limiter = context.createDynamicsCompressor();
            limiter.threshold.value = -6;
            limiter.knee.value = 6;
            limiter.ratio.value = 12;
            limiter.attack.value = 0.003;
            limiter.release.value = 0.25;
            last.connect(makeup);
            makeup.connect(limiter);
            nodes.push(makeup, limiter);
            last = limiter;
        }
        last.connect(context.destination);

        source.onended = function () {
            if (playback.source !== source)
                return;
            stopSource();
            W.position = reverse ? selection.right : selection.left;
            if (playback.wanted)
                startSource();
        };
        playback.source = source;
        playback.nodes = nodes;
        playback.volumeNode = volume;
        playback.startedAt = now;
        playback.startPosition = p;
        playback.rate = options.speed;
        playback.reverse = reverse;
        var offset = reverse ? audio.duration - p : p;
        var span = reverse ? p - selection.left : selection.right - p;
        source.start(now, clamp(offset, 0, audio.duration), span);
    }

    function restartIfPlaying() {
        if (!playback.source)
            return;
        stopSource();
        startSource();
    }

    function reportPosition() {
        W.send({ type: 'curTime', pos: currentPosition() });
    }

    function animate() {
        playback.frameRequest = 0;
        W.draw();
        if (playback.wanted)
            playback.frameRequest = requestAnimationFrame(animate);
    }

    function setPlaying(on) {
        playback.wanted = on && !!audio.buffer;
        if (playback.wanted) {
            if (!playback.source)
                startSource();
            if (!playback.reportTimer)
                playback.reportTimer = setInterval(reportPosition, REPORT_INTERVAL_MS);
            if (!playback.frameRequest)
                playback.frameRequest = requestAnimationFrame(animate);
        } else {
            stopSource();
            if (playback.reportTimer) {
                clearInterval(playback.reportTimer);
                playback.reportTimer = 0;
            }
        }
        W.draw();
    }

    W.fadeGain = fadeGain;
    W.volumeGain = volumeGain;
    W.currentPosition = currentPosition;
    W.restartIfPlaying = restartIfPlaying;
    W.reportPosition = reportPosition;
    W.setPlaying = setPlaying;
})(window.WaveformEditor);

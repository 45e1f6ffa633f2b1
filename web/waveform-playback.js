// Playing the selection with its fades, speed, volume, levelling and direction: forwards by
// streaming the file through the media element, backwards from the decoded samples.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var options = W.options;
    var playback = W.playback;
    var clamp = W.clamp;

    var REPORT_INTERVAL_MS = 100;
    // How close to the selection's end counts as its end.
    var END_SLACK = 0.02;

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
        if (playback.source === 'element')
            return clamp(audio.element.currentTime, selection.left, selection.right);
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
        if (source === 'element') {
            audio.element.pause();
        } else {
            source.onended = null;
            try {
                source.stop();
            } catch (e) {
                // never started
            }
        }
        playback.nodes.forEach(function (node) { node.disconnect(); });
        playback.nodes = [];
        playback.volumeNode = null;
    }

    // The fades, the volume and the levelling after input; returns the nodes made.
    function connectChain(context, input, h0, length) {
        var fade = context.createGain();
        scheduleFades(fade.gain, context.currentTime, h0, length, options.speed);
        var volume = context.createGain();
        volume.gain.value = volumeGain();
        input.connect(fade);
        fade.connect(volume);
        var nodes = [input, fade, volume];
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
        playback.volumeNode = volume;
        return nodes;
    }

    function startForward(context, p, length) {
        var element = audio.element;
        playback.nodes = connectChain(context, W.elementNode(), p - selection.left, length);
        element.playbackRate = options.speed;
        element.currentTime = p;
        playback.source = 'element';
        playback.startPosition = p;
        playback.rate = options.speed;
        playback.reverse = false;
        var started = element.play();
        if (started && started.catch)
            started.catch(function (error) { console.warn('waveform: cannot play: ' + error); });
    }

    function startBackward(context, p, length) {
        var source = context.createBufferSource();
        source.buffer = W.reversedBuffer();
        source.playbackRate.value = options.speed;
        var now = context.currentTime;
        playback.nodes = connectChain(context, source, selection.right - p, length);
        source.onended = function () {
            if (playback.source !== source)
                return;
            stopSource();
            W.position = selection.right;
            if (playback.wanted)
                startSource();
        };
        playback.source = source;
        playback.startedAt = now;
        playback.startPosition = p;
        playback.rate = options.speed;
        playback.reverse = true;
        var duration = audio.buffer.duration;
        source.start(now, clamp(duration - p, 0, duration), p - selection.left);
    }

    // Plays the selection from the current position in the heard direction, looping at its end
    // until told to stop.
    function startSource() {
        var length = selection.right - selection.left;
        if (!audio.playable || length <= 0 || playback.source)
            return;
        var reverse = options.reverse;
        var p = W.position;
        if (reverse && (p <= selection.left + 0.001 || p > selection.right))
            p = selection.right;
        if (!reverse && (p < selection.left || p >= selection.right - END_SLACK))
            p = selection.left;
        W.position = p;
        if (reverse && !audio.buffer) {
            W.decodeForReverse(function () {
                if (playback.wanted && !playback.source)
                    startSource();
            });
            return;
        }
        var context = W.ensureContext();
        if (context.state === 'suspended')
            context.resume();
        if (reverse)
            startBackward(context, p, length);
        else
            startForward(context, p, length);
    }

    function restartIfPlaying() {
        if (!playback.source)
            return;
        stopSource();
        startSource();
    }

    // While a source plays, W.position is only where it started: stopping it writes the position
    // it reached there, so a new position is set after the stop and playing goes on from it.
    function playFrom(p) {
        var playing = !!playback.source;
        stopSource();
        W.position = p;
        if (playing)
            startSource();
    }

    // Forwards, the selection loops from its end back to its start.
    function loopAtTheEnd() {
        if (playback.source !== 'element')
            return;
        if (audio.element.currentTime < selection.right - END_SLACK && !audio.element.ended)
            return;
        stopSource();
        W.position = selection.left;
        if (playback.wanted)
            startSource();
    }

    function reportPosition() {
        loopAtTheEnd();
        W.send({ type: 'curTime', pos: currentPosition() });
    }

    function animate() {
        playback.frameRequest = 0;
        loopAtTheEnd();
        W.draw();
        if (playback.wanted)
            playback.frameRequest = requestAnimationFrame(animate);
    }

    // Wanted before the file can play, playing starts once it can.
    function setPlaying(on) {
        playback.wanted = on;
        if (on) {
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
    W.playFrom = playFrom;
    W.reportPosition = reportPosition;
    W.setPlaying = setPlaying;
    W.onElementEnded = loopAtTheEnd;
})(window.WaveformEditor);

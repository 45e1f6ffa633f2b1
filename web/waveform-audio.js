// Giving the element the file the program names, taking the peaks the program sends, and
// decoding the file only when it is to be played backwards.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var playback = W.playback;
    var options = W.options;
    var clamp = W.clamp;
    var hms = W.hms;

    function ensureContext() {
        if (!audio.context)
            audio.context = new AudioContext();
        return audio.context;
    }

    function ensureElement() {
        if (audio.element)
            return audio.element;
        var element = new Audio();
        element.preload = 'metadata';
        element.addEventListener('loadedmetadata', function () { metadataCame(true); });
        element.addEventListener('error', function () {
            if (element.getAttribute('src'))
                console.warn('waveform: cannot play ' + audio.url);
            metadataCame(false);
        });
        element.addEventListener('ended', function () { W.onElementEnded(); });
        audio.element = element;
        return element;
    }

    // The element's sound goes through the page's graph (fades, volume, levelling); once
    // routed there it stays.
    function elementNode() {
        if (!audio.elementNode)
            audio.elementNode = ensureContext().createMediaElementSource(ensureElement());
        return audio.elementNode;
    }

    function setWholeSelection() {
        selection.left = 0;
        selection.right = audio.duration;
        W.position = clamp(W.position, 0, audio.duration);
    }

    function metadataCame(playable) {
        if (audio.metadata)
            return;
        audio.metadata = true;
        audio.playable = playable;
        var seconds = playable ? audio.element.duration : 0;
        if (!audio.ready && isFinite(seconds) && seconds > 0) {
            // The decoded length, when the peaks come, is the one that counts.
            audio.duration = seconds;
            setWholeSelection();
        }
        if (playable && playback.wanted)
            W.setPlaying(true);
        // Backwards may have been chosen before the element knew the file (its peaks can come
        // first, kept from an earlier look at it): its samples are decoded now.
        if (playable && options.reverse)
            decodeForReverse(function () { W.restartIfPlaying(); });
        maybeReady();
        W.draw();
    }

    // Ready once the peaks are all in and either the element knows the file or the peaks
    // tell its length: the drawing never waits for the element, which may load its metadata
    // late (or only once asked to play).
    function maybeReady() {
        if (audio.ready || !audio.peaksDone)
            return;
        if (!audio.metadata && !(audio.peaksOk && audio.peaksDuration > 0))
            return;
        audio.ready = true;
        if (audio.peaksOk && audio.peaksDuration > 0)
            audio.duration = audio.peaksDuration;
        else if (!audio.playable)
            audio.duration = 0;
        setWholeSelection();
        W.send({ type: 'audioReady', duration: audio.duration });
        // The whole file is selected until someone moves a handle.
        if (selection.shown)
            W.send({ type: 'handleMove', leftTime: hms(0), rightTime: hms(audio.duration) });
        W.restartIfPlaying();
        W.draw();
    }

    // keepPlace: the new file is another version of the same recording; the play position and
    // whether it plays carry over.
    // lead: the share of the wait that passed while the file was being made.
    function loadAudio(url, keepPlace, lead) {
        ++audio.loadToken;
        audio.lead = lead || 0;
        W.wait.preparing = null;
        W.wait.failed = '';
        var wanted = keepPlace && playback.wanted;
        var position = keepPlace ? W.currentPosition() : 0;
        W.setPlaying(false);
        playback.wanted = wanted;
        audio.url = url;
        audio.duration = 0;
        audio.metadata = false;
        audio.playable = false;
        audio.peaks = [];
        audio.buckets = 0;
        audio.bucketSeconds = 0;
        audio.progress = 0;
        audio.peaksDone = false;
        audio.peaksOk = false;
        audio.peaksDuration = 0;
        audio.peak = 0;
        audio.rms = 0;
        audio.ready = false;
        audio.buffer = null;
        audio.reversed = null;
        selection.left = 0;
        selection.right = 0;
        W.position = position;
        var element = ensureElement();
        element.src = url;
        element.load();
        W.draw();
    }

    // A stretch of the peaks from the program: values from bucket m.first on; m.done with the
    // decoded length, the loudness and whether the whole file was read.
    function takePeaks(m) {
        var first = Math.max(0, Math.floor(W.number(m.first, 0)));
        var values = Array.isArray(m.values) ? m.values : [];
        for (var i = 0; i < values.length; ++i) {
            var v = W.number(values[i], 0);
            audio.peaks[2 * first + i] = v;
            audio.peak = Math.max(audio.peak, Math.abs(v));
        }
        audio.buckets = Math.max(0, Math.floor(W.number(m.total, 0)));
        audio.bucketSeconds = Math.max(0, W.number(m.bucketSeconds, 0));
        audio.progress = clamp(W.number(m.progress, 0), 0, 1);
        if (m.done === true) {
            audio.peaksDone = true;
            audio.peaksOk = m.ok === true;
            audio.peaksDuration = Math.max(0, W.number(m.duration, 0));
            audio.rms = Math.max(0, W.number(m.rms, 0));
            audio.buckets = audio.peaks.length / 2;
            audio.progress = 1;
            maybeReady();
        }
        W.draw();
    }

    // Playing backwards needs the samples: the file is decoded once, when first asked.
    function decodeForReverse(done) {
        if (audio.buffer) {
            done();
            return;
        }
        if (audio.decoding)
            return;
        audio.decoding = true;
        var token = audio.loadToken;
        var request = new XMLHttpRequest();
        request.open('GET', audio.url, true);
        request.responseType = 'arraybuffer';
        request.onload = function () {
            if (token !== audio.loadToken) {
                audio.decoding = false;
                return;
            }
            ensureContext().decodeAudioData(request.response).then(function (buffer) {
                audio.decoding = false;
                if (token !== audio.loadToken)
                    return;
                audio.buffer = buffer;
                done();
            }, function (error) {
                audio.decoding = false;
                console.warn('waveform: cannot decode ' + audio.url + ': ' + error);
            });
        };
        request.onerror = function () { audio.decoding = false; };
        request.send();
    }

    function reversedBuffer() {
        if (!audio.reversed) {
            var source = audio.buffer;
            var copy = audio.context.createBuffer(source.numberOfChannels, source.length, source.sampleRate);
            for (var c = 0; c < source.numberOfChannels; ++c) {
                var data = new Float32Array(source.getChannelData(c));
                data.reverse();
                copy.copyToChannel(data, c);
            }
            audio.reversed = copy;
        }
        return audio.reversed;
    }

    W.ensureContext = ensureContext;
    W.elementNode = elementNode;
    W.loadAudio = loadAudio;
    W.takePeaks = takePeaks;
    W.decodeForReverse = decodeForReverse;
    W.reversedBuffer = reversedBuffer;
})(window.WaveformEditor);

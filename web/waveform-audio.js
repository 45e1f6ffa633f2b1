// Reading and decoding the audio file the program names, and measuring its peaks.
(function (W) {
    'use strict';

    var audio = W.audio;
    var selection = W.selection;
    var hms = W.hms;

    // The program sends the file's address ready to use: a name may hold any character.
    function readFile(url, done) {
        var request = new XMLHttpRequest();
        request.open('GET', url, true);
        request.responseType = 'arraybuffer';
        request.onload = function () {
            var ok = (request.status === 0 || request.status === 200)
                && request.response && request.response.byteLength > 0;
            done(ok ? request.response : null);
        };
        request.onerror = function () { done(null); };
        request.send();
    }

    function ensureContext() {
        if (!audio.context)
            audio.context = new AudioContext();
        return audio.context;
    }

    function measure(buffer) {
        var channels = [];
        for (var c = 0; c < buffer.numberOfChannels; ++c)
            channels.push(buffer.getChannelData(c));
        var length = buffer.length;
        var peaks = new Float32Array(W.PEAK_BUCKETS * 2);
        var peak = 0;
        var squares = 0;
        var counted = 0;
        var step = Math.max(1, Math.floor(length / 2000000));
        for (var b = 0; b < W.PEAK_BUCKETS; ++b) {
            var from = Math.floor(b * length / W.PEAK_BUCKETS);
            var to = Math.max(from + 1, Math.floor((b + 1) * length / W.PEAK_BUCKETS));
            var low = 0;
            var high = 0;
            for (var ch = 0; ch < channels.length; ++ch) {
                var data = channels[ch];
                for (var i = from; i < to && i < length; ++i) {
                    var v = data[i];
                    if (v < low)
                        low = v;
                    else if (v > high)
                        high = v;
                }
                for (var j = from - (from % step); j < to && j < length; j += step) {
                    squares += data[j] * data[j];
                    ++counted;
                }
            }
            peaks[2 * b] = low;
            peaks[2 * b + 1] = high;
            peak = Math.max(peak, -low, high);
        }
        audio.peaks = peaks;
        audio.peak = peak;
        audio.rms = counted > 0 ? Math.sqrt(squares / counted) : 0;
    }

    function audioLoaded(buffer) {
        audio.buffer = buffer;
        audio.reversed = null;
        audio.duration = buffer ? buffer.duration : 0;
        if (buffer)
            measure(buffer);
        selection.left = 0;
        selection.right = audio.duration;
        W.position = 0;
        W.draw();
        W.send({ type: 'audioReady', duration: audio.duration });
        // The whole file is selected until someone moves a handle.
        W.send({ type: 'handleMove', leftTime: hms(0), rightTime: hms(audio.duration) });
    }

    // The samples of a 16-bit mono WAV at the given rate, as a buffer; null for anything else.
    function monoWav(data, sampleRate) {
        var view = new DataView(data);
        var text = function (at) {
            return String.fromCharCode(view.getUint8(at), view.getUint8(at + 1),
                view.getUint8(at + 2), view.getUint8(at + 3));
        };
        if (data.byteLength < 44 || text(0) !== 'RIFF' || text(8) !== 'WAVE')
            return null;
        var at = 12;
        var format = false;
        while (at + 8 <= data.byteLength) {
            var size = view.getUint32(at + 4, true);
            if (text(at) === 'fmt ') {
                format = view.getUint16(at + 8, true) === 1 && view.getUint16(at + 10, true) === 1
                    && view.getUint32(at + 12, true) === sampleRate
                    && view.getUint16(at + 22, true) === 16;
            } else if (text(at) === 'data') {
                var start = at + 8;
                var count = Math.floor(Math.min(size, data.byteLength - start) / 2);
                if (!format || start % 2 !== 0 || count < 1)
                    return null;
                var samples = new Int16Array(data, start, count);
                var buffer = new AudioBuffer({ length: count, numberOfChannels: 1, sampleRate: sampleRate });
                var out = buffer.getChannelData(0);
                for (var i = 0; i < count; ++i)
                    out[i] = samples[i] / 32768;
                return buffer;
            }
            at += 8 + size + (size % 2);
        }
        return null;
    }

    // A light copy of a long recording comes with its rate: it is read at that rate, straight
    // from its samples when it is the usual 16-bit mono WAV. Decoded at the output's rate, or
    // through the decoder's own copies, it would take several times the memory.
    function decode(data, sampleRate) {
        if (sampleRate > 0) {
            var buffer = monoWav(data, sampleRate);
            if (buffer)
                return Promise.resolve(buffer);
            return new OfflineAudioContext(1, 1, sampleRate).decodeAudioData(data);
        }
        return ensureContext().decodeAudioData(data);
    }

    function loadAudio(url, sampleRate) {
        var token = ++audio.loadToken;
        W.setPlaying(false);
        audio.buffer = null;
        audio.reversed = null;
        audio.peaks = null;
        audio.duration = 0;
        W.position = 0;
        W.draw();
        readFile(url, function (data) {
            if (token !== audio.loadToken)
                return;
            if (!data) {
                console.warn('waveform: cannot read ' + url);
                audioLoaded(null);
                return;
            }
            decode(data, sampleRate).then(function (buffer) {
                if (token === audio.loadToken)
                    audioLoaded(buffer);
            }, function (error) {
                if (token !== audio.loadToken)
                    return;
                console.warn('waveform: cannot decode ' + url + ': ' + error);
                audioLoaded(null);
            });
        });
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
    W.loadAudio = loadAudio;
    W.reversedBuffer = reversedBuffer;
})(window.WaveformEditor);

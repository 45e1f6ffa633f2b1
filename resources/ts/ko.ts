<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>압축 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>목록 전체에 적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>목록의 모든 파일에 방금 설정한 내용이 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>압축에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email </source>
        <translation>압축에 실패했습니다. 다음 주소로 문의해 주세요: </translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>모두 압축</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>변환에 실패했습니다. 이메일로 문의해 주세요</translation>
    </message>
</context>
<context>
    <name>AVConverterListWidgetItem</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>High Speed Conversion</source>
        <translation>고속 변환</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1의 파일 수를 세는 중</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>모두 병합</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>병합을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>merged</source>
        <translation>병합됨</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>병합에 실패했습니다. 이메일로 문의해 주세요 </translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>파일을 불러오는 중...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>파일 추가 중:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>파일이 손상되었거나 지원되지 않는 형식입니다. 다른 파일을 추가하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>지원되지 않는 형식이거나 잘못된 파일입니다.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ 폴더 추가</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>여기에 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>변환기에 추가</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>압축기에 추가</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>자르기에 추가</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>병합에 추가</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 이 설정은 목록의 모든 파일에 적용됩니다.</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>ConvertArguments</name>
    <message>
        <source>The speed can only be changed when the output is audio or the file has no video.</source>
        <translation>속도는 출력이 오디오이거나 파일에 비디오가 없을 때만 변경할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Conversion Settings</source>
        <translation>변환 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>768</source>
        <translation>768</translation>
    </message>
    <message>
        <source>height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Your settings and conversion history could not be read, so they were reset. The old file was kept as %1.</source>
        <translation>설정과 변환 기록을 읽을 수 없어 초기화했습니다. 이전 파일은 %1(으)로 보관되었습니다.</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>비트 전송률</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>다른 목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>A file name cannot be blank, &quot;.&quot; or &quot;..&quot;, or contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>파일 이름은 비워 두거나 &quot;.&quot; 또는 &quot;..&quot;일 수 없으며 &quot;/&quot; 또는 &quot;\&quot;를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be deleted, so it stays in the list.</source>
        <translation>파일을 삭제할 수 없어 목록에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>This name is too long for a file name. Please choose a shorter one.</source>
        <translation>이 이름은 파일 이름으로 너무 깁니다. 더 짧은 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>The file could not be renamed: %1</source>
        <translation>파일 이름을 바꿀 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>Items:</source>
        <translation>항목 수:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>다음과 일치하는 항목을 찾을 수 없습니다: &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>하드웨어 가속 사용</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>초고속 변환 사용</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>More Tools</source>
        <translation>더 많은 도구</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>300개 이상의 형식 간에 동영상/오디오를 쉽고 빠르게 변환합니다.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>원본 품질을 유지하면서 동영상/오디오 파일 크기를 압축합니다.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>YouTube 및 1000개 이상의 사이트에서 고품질 동영상/오디오를 빠르게 다운로드합니다.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>동영상 도구</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>이미지 도구</translation>
    </message>
    <message>
        <source>Audio Trimmer</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Select and trim specific segments of your audio to remove unwanted parts.</source>
        <translation>오디오의 특정 구간을 선택하고 잘라 원하지 않는 부분을 제거합니다.</translation>
    </message>
    <message>
        <source>Convert your audio files to different formats like MP3, WAV, FLAC, and more.</source>
        <translation>오디오 파일을 MP3, WAV, FLAC 등 다양한 형식으로 변환합니다.</translation>
    </message>
    <message>
        <source>Audio Compressor</source>
        <translation>오디오 압축기</translation>
    </message>
    <message>
        <source>Reduce the file size of your audio for easier storage and sharing.</source>
        <translation>오디오 파일 크기를 줄여 더 쉽게 저장하고 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Audio Joiner</source>
        <translation>오디오 병합</translation>
    </message>
    <message>
        <source>Combine multiple audio files into one single track.</source>
        <translation>여러 오디오 파일을 하나의 트랙으로 합칩니다.</translation>
    </message>
    <message>
        <source>Audio Tools</source>
        <translation>오디오 도구</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>동영상 크롭</translation>
    </message>
    <message>
        <source>Merge Videos</source>
        <translation>동영상 병합</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>종료하면 진행 중인 변환이 취소됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>도움말 센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>회사 소개</translation>
    </message>
    <message>
        <source>The downloader could not be reached.</source>
        <translation>다운로더에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MergeArguments</name>
    <message>
        <source>There are no files to merge.</source>
        <translation>병합할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be merged because its name contains a line break.</source>
        <translation>파일 &quot;%1&quot;의 이름에 줄 바꿈이 포함되어 있어 병합할 수 없습니다.</translation>
    </message>
    <message>
        <source>The list of files to merge cannot be written to %1.</source>
        <translation>병합할 파일 목록을 %1에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Message Content</source>
        <translation>메시지 내용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Congratulations! The file has been successfully exported.</source>
        <translation>파일을 성공적으로 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>중간 품질</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>저품질</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>무손실 품질</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>웹 비디오</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>파일 %1을(를) 쓸 수 없습니다
권한이 없을 수 있습니다.
다른 폴더로 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>The Products page could not be loaded. Please check your internet connection.</source>
        <translation>제품 페이지를 불러올 수 없습니다. 인터넷 연결을 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser could be opened. Please open this address in your browser: %1</source>
        <translation>웹 브라우저를 열 수 없습니다. 브라우저에서 다음 주소를 열어 주세요: %1</translation>
    </message>
    <message>
        <source>No mail program could be opened. Please write to %1 from your mail account.</source>
        <translation>메일 프로그램을 열 수 없습니다. 사용 중인 메일 계정에서 %1(으)로 보내 주세요.</translation>
    </message>
    <message>
        <source>No program could be found to open this file. You can find it at: %1</source>
        <translation>이 파일을 열 프로그램을 찾을 수 없습니다. 파일 위치: %1</translation>
    </message>
    <message>
        <source>No program could be found to open this folder. You can find it at: %1</source>
        <translation>이 폴더를 열 프로그램을 찾을 수 없습니다. 폴더 위치: %1</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Content</source>
        <translation>질문 내용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 신고해 주세요. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명해 주세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택 사항)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락 가능한 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>이메일을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>피드백을 보내 주셔서 감사합니다.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>변환된 파일도 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최소화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최대화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;도움말 및 지원&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>UpgradeDlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>A new version 4.0.0 is available.</source>
        <translation>새 버전 4.0.0을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;What&apos;s new:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;새로운 기능:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available.</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Release Notes:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;릴리스 정보:&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;1. &lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;2.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;3.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;4.&lt;/p&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;5.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 상태입니다!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version 3.1.0</source>
        <translation>최신 버전 3.1.0을(를) 사용 중입니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeNetFailDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>확인에 실패했습니다</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressDlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;업데이트가 자동으로 다운로드 및 설치되며, 웹사이트에서 직접 다운로드할 수도 있습니다.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;최신 버전을 다운로드했습니다. &amp;quot;지금 설치&amp;quot;를 클릭하여 계속하세요.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;최신 버전을 다운로드했습니다. 폴더나 웹사이트에서 설치하세요.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceCloseDlg</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Exit will close Pelloran and stop update. Are you sure you want to exit?</source>
        <translation>종료하면 Pelloran이(가) 닫히고 업데이트가 중지됩니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForceDlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins Semibold&apos;; font-size:14px;&quot;&gt;업데이트가 자동으로 다운로드 및 설치되며, 웹사이트에서 직접 다운로드할 수도 있습니다.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;Downloaded latest version, click &amp;quot;Install Now&amp;quot; to proceed.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;
&lt;p style=&quot;margin:0px; font-family:&apos;Poppins&apos;; font-size:14px;&quot;&gt;최신 버전을 다운로드했습니다. &amp;quot;지금 설치&amp;quot;를 클릭하여 계속하세요.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>&lt;p&gt;Downloaded latest version. Install it from its folder or our website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;최신 버전을 다운로드했습니다. 폴더나 웹사이트에서 설치하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 정지</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>변환에 실패했습니다. 이메일로 문의해 주세요 </translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>코덱:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>샘플 레이트:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>오디오 채널:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>전체 목록에 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>이 폴더에는 지원되는 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1의 파일 수를 세는 중</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환에 실패했습니다. 문의해 주세요 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>향상 설정</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>향상</translation>
    </message>
    <message>
        <source>The enhanced audio could not be converted.</source>
        <translation>향상된 오디오를 변환할 수 없습니다.</translation>
    </message>
    <message>
        <source>The enhancer is not available.</source>
        <translation>향상 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email </source>
        <translation>변환에 실패했습니다. 이메일로 문의해 주세요 </translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AudioEnhancementRun</name>
    <message>
        <source>The file %1 no longer exists.</source>
        <translation>파일 %1이(가) 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no enhanced audio to level.</source>
        <translation>조절할 향상된 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>The enhanced audio is empty.</source>
        <translation>향상된 오디오가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The volume could not be levelled.</source>
        <translation>볼륨을 조절할 수 없습니다.</translation>
    </message>
    <message>
        <source>The audio could not be enhanced.</source>
        <translation>오디오를 향상할 수 없습니다.</translation>
    </message>
    <message>
        <source>The enhancement was stopped.</source>
        <translation>향상이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The audio could not be read from %1.</source>
        <translation>%1에서 오디오를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The audio could not be read: %1</source>
        <translation>오디오를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The volume could not be levelled: %1</source>
        <translation>볼륨을 조절할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The audio could not be enhanced: %1</source>
        <translation>오디오를 향상할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>JobFailureText</name>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없음</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량 초과</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큼</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부됨</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템</translation>
    </message>
    <message>
        <source>The source file no longer exists</source>
        <translation>원본 파일이 더 이상 존재하지 않습니다</translation>
    </message>
    <message>
        <source>The source is damaged or holds no audio or video</source>
        <translation>원본이 손상되었거나 오디오나 비디오가 없습니다</translation>
    </message>
    <message>
        <source>Nothing could be read from the source</source>
        <translation>원본에서 아무것도 읽을 수 없었습니다</translation>
    </message>
</context>
<context>
    <name>SourceDamage</name>
    <message>
        <source>The source is damaged: %1 of %2 could be read</source>
        <translation>원본이 손상되었습니다: %2 중 %1을(를) 읽을 수 있었습니다</translation>
    </message>
    <message>
        <source>The source is damaged: parts of it could not be read</source>
        <translation>원본이 손상되었습니다: 일부를 읽을 수 없었습니다</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 오디오 음량을 분석하여 볼륨을 자동으로 조절합니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 이 설정은 목록의 모든 파일에 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 오디오 음량을 분석하여 볼륨을 자동으로 조절합니다.</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>향상됨</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>향상 모드</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 노래 및 연주곡에 최적화.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 말소리 및 음성 녹음에 최적화.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>자동 볼륨</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>전체 목록에 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>오디오 향상 설정</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>향상 모드</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 노래 및 연주곡에 최적화.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 말소리 및 음성 녹음에 최적화.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>자동 볼륨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>자르는 중</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오나 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>자르기 구간</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>현재 시간으로 설정</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>오디오 거꾸로</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>볼륨:</translation>
    </message>
    <message>
        <source>Enable Auto Volume</source>
        <translation>자동 볼륨 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 오디오 음량을 분석하여 볼륨을 자동으로 조절합니다.</translation>
    </message>
    <message>
        <source>This audio cannot be previewed.</source>
        <translation>이 오디오는 미리 들을 수 없습니다.</translation>
    </message>
    <message>
        <source>The range from %1 to %2 is empty. Set an end time after the start time.</source>
        <translation>%1부터 %2까지의 범위가 비어 있습니다. 시작 시간 이후의 종료 시간을 설정하세요.</translation>
    </message>
    <message>
        <source>The end time %1 is before the start time %2. Set an end time after the start time.</source>
        <translation>종료 시간 %1이(가) 시작 시간 %2보다 앞에 있습니다. 시작 시간 이후의 종료 시간을 설정하세요.</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>자르기 구간</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Select current time</source>
        <translation>현재 시간 선택</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Crop Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X축:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Y-Axis:</source>
        <translation>Y축:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
</context>
<context>
    <name>UpgradeInstall</name>
    <message>
        <source>The installer did not start. You can try again.</source>
        <translation>설치 프로그램이 시작되지 않았습니다. 다시 시도할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WaveformFeed</name>
    <message>
        <source>Loading waveform %1%</source>
        <translation>파형 로딩 중 %1%</translation>
    </message>
    <message>
        <source>This file cannot be played, so its waveform cannot be shown.</source>
        <translation>이 파일은 재생할 수 없어 파형을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The waveform could not be read from this file.</source>
        <translation>이 파일에서 파형을 읽을 수 없습니다.</translation>
    </message>
</context>
</TS>

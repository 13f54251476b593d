= keeper 5

= voices
+ outline: 風向正好！下一段航程也跟我來吧！
+ delighted: 哈哈！被妳這麼一說，我能徒手把船划到對岸！

= outline 豪爽的領港人
@bg harbour @bgm festival @se waves
清晨五點，霧最濃的時候，所有的船都在等同一個人的口哨。
柯林/laugh: 這片海的每一塊礁石，我都撞過！所以跟著我準沒錯！
柯林/sad: 海的另一邊？……誰知道呢。我只到得了聽得見鐘聲的地方。
最嚮往遠方的人，被繫在離海最近的岸上。

= chapter 鐘聲的盡頭
+ preview: 五點的濃霧不肯散去，一艘船迷失在港外。柯林要妳當他的羅盤。
+ voice: 上船！暈船的話，就看著我！
+ gifts: ticket_3
+ sequel: 如果能造一座帶得走的鐘，他能航行到多遠？柯林的故事，未完待續。

= ticket 不散的霧
@bg harbour @filter white @bgm daily @se waves
@title 第一話 | 鐘聲的盡頭
五點的霧，到了七點還賴著不走。
柯林/laugh/in-top: 喲，修鐘師！來得正好，妳會游泳嗎？
我: 不會。
柯林/wink: 太好了，那妳一定會抓緊我。有艘船困在霧裡，走吧！
我還沒答應，就已經連人帶工具箱被扛上了船。

= ticket 人肉羅盤
@bg harbour @filter white @bgm tension @se waves loop
羅盤轉個不停。我閉上眼，在浪聲裡尋找那艘船上的航海鐘。
我: 左前方，有滴答聲。
@shake rock
? 柯林/serious/sway: 那邊全是暗礁。妳信得過我的舵嗎？
* 你信我的耳朵，我就信你。 | 4 4
  柯林/laugh/heart: 好！這是我聽過最棒的出航令！
* 撞壞了我來修。 | 1 4
  柯林/laugh: 哈哈哈！妳比我的大副還有種！
@se waves stop
小船貼著礁石滑過。他掌舵時的側臉，安靜得像另一個人。

= ticket 紅色浮標
@bg harbour @filter white @bgm sorrow
迷途的船就在前方。柯林卻在一個紅色浮標旁，猛然停了船。
我這才看見，他伸過浮標的指尖，變得像霧一樣透明。
柯林/sad: 鐘聲只傳得到這裡。再過去，守時人就會散掉。
柯林/angry/tremble: 就差五十公尺。每次都是，就差那麼一點。
我: 他們看不見我們，那就讓他們聽見。
我舉起最大的扳手，對準了浮標。

= ticket 五點的鐘
@bg harbour @filter white @bgm festival @se bell @burst chime
噹、噹——我敲了五下。柯林的口哨緊跟著劃破濃霧。
@filter off @fx light
五點終於想起自己該結束了。霧散開來，大船緩緩轉向我們。
? 柯林/surprised: 妳這傢伙……到底是什麼做的啊？
* 是你的搭檔做的。 | 4 1
  柯林/shy: 文法怪怪的。不過，我喜歡。
* 先看看你的手！ | 1 4
  我抓過他的手，一根一根數。他難得安靜，乖乖讓我數了兩遍。
甲板上傳來歡呼。他卻只顧著看我。

= ticket 說給我聽
@bg harbour_dusk @bgm romance @se waves
傍晚，我們坐在棧橋上，分一條烤得太焦的魚。
柯林/no: 妳是從海那邊來的吧。那裡有什麼？
我說了麥田、火車，和會結冰的湖。他聽得連魚都忘了吃。
我: 總有一天，我做一座帶得走的鐘給你。
柯林/surprised: ……
柯林/shy/heart: 糟了。我本來只是想去遠方，現在變成想跟妳去了。
